// The main of a fuzz target in the normal build: the target is run once on each input, as
// libFuzzer runs a corpus, without mutating anything. The arguments are files and folders (a
// folder stands for the files in it), and -max_len=<bytes>, the longest input the fuzzer is
// given: a longer input is refused, since the fuzzer would only ever see its beginning.
//   <name>_replay [-max_len=<bytes>] FILE-OR-FOLDER...
// Each input is named on standard output before it runs, so that the one a target stops on
// is known. Exits with 0 when every input ran, 1 when an input is refused, 2 when there is no
// input at all (a seeds program that wrote nothing).

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMaxLenFlag = "-max_len=";

// The files an argument stands for, in name order.
std::vector<fs::path> inputsOf(const fs::path& argument) {
    std::error_code error;
    if (!fs::is_directory(argument, error)) return {argument};
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(argument, error))
        if (entry.is_regular_file(error)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    std::size_t maxLen = 0;  // no bound
    std::vector<fs::path> inputs;
    for (int k = 1; k < argc; ++k) {
        const std::string_view argument = argv[k];
        if (argument.starts_with(kMaxLenFlag)) {
            const std::string_view value = argument.substr(kMaxLenFlag.size());
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), maxLen);
            if (error != std::errc() || end != value.data() + value.size()) {
                std::fprintf(stderr, "replay: %s is not a length\n", argv[k]);
                return 1;
            }
            continue;
        }
        const std::vector<fs::path> files = inputsOf(argument);
        inputs.insert(inputs.end(), files.begin(), files.end());
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "replay: no input to run\n");
        return 2;
    }

    for (const fs::path& input : inputs) {
        std::ifstream in(input, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "replay: %s cannot be opened\n", input.c_str());
            return 1;
        }
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        if (maxLen > 0 && bytes.size() > maxLen) {
            std::fprintf(stderr, "replay: %s holds %zu bytes, more than the %zu the fuzzer reads\n",
                         input.c_str(), bytes.size(), maxLen);
            return 1;
        }
        std::printf("replay: %s\n", input.c_str());
        std::fflush(stdout);
        // A buffer of exactly the input's size, as the fuzzer gives it, so that a sanitized
        // build finds a read past its end.
        const auto data = std::make_unique<std::uint8_t[]>(bytes.size());
        std::copy(bytes.begin(), bytes.end(), data.get());
        LLVMFuzzerTestOneInput(data.get(), bytes.size());
    }
    std::printf("replay: %zu inputs ran\n", inputs.size());
    return 0;
}
