#pragma once
// Reading the small notes that the file layer keeps while it writes several files together (a
// journal of appends, a note of files put in place together): lines ended by CR LF, numbers,
// and counted bytes, each read failing at the first byte out of place. Used by src/vb only.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vb {

inline constexpr std::string_view kJournalLineEnd = "\r\n";

class JournalReader {
  public:
    explicit JournalReader(std::string_view bytes) : rest_(bytes) {}

    std::optional<std::string_view> line() {
        const std::size_t end = rest_.find(kJournalLineEnd);
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view text = rest_.substr(0, end);
        rest_.remove_prefix(end + kJournalLineEnd.size());
        return text;
    }
    std::optional<std::uintmax_t> number() {
        const auto text = line();
        if (!text || text->empty()) return std::nullopt;
        std::uintmax_t value = 0;
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
        if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
        return value;
    }
    // `count` bytes and the line end after them.
    std::optional<std::string_view> bytes(std::uintmax_t count) {
        if (count > rest_.size() || rest_.substr(count, kJournalLineEnd.size()) != kJournalLineEnd)
            return std::nullopt;
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count + kJournalLineEnd.size());
        return taken;
    }
    bool atEnd() const { return rest_.empty(); }

  private:
    std::string_view rest_;
};

}  // namespace vb
