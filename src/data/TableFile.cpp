/*
 * Resolves a table name to a file in a folder. It first checks the exact name directly, then lists
 * the folder and compares names without regard to ASCII case. A listing error just ends the
 * search, so it also ends in DbfError.
 */
#include "data/TableFile.h"

#include <optional>
#include <string>
#include <system_error>

#include "data/DbfError.h"

namespace data {

namespace {

// Folds only A to Z; every other byte, including any non-ASCII byte, passes through unchanged.
std::string asciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace

std::filesystem::path findTableFile(const std::filesystem::path& folder,
                                    std::string_view tableName) {
    std::string wanted(tableName);
    // The suffix test ignores case, so "runlinhr.dbf" keeps its own extension while "RUNLINHR"
    // becomes "RUNLINHR.DBF".
    if (!asciiLower(wanted).ends_with(".dbf")) wanted += ".DBF";
    const std::string wantedLower = asciiLower(wanted);

    // The name as given is the usual case and needs no listing of the folder.
    std::error_code error;
    std::filesystem::path exact = folder / wanted;
    if (std::filesystem::is_regular_file(exact, error)) return exact;

    std::optional<std::filesystem::path> best;
    error.clear();
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (asciiLower(name) != wantedLower) continue;
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        if (name == wanted) return it->path();
        // Among matches that differ only in case, the smallest name in byte order wins, so
        // "Runlinhr.dbf" beats "runlinhr.DBF" whatever order the listing returns.
        if (!best || name < best->filename().string()) best = it->path();
    }
    if (best) return *best;
    throw DbfError((folder / wanted).string(), "table not found", DbfError::Kind::Missing);
}

}  // namespace data
