#pragma once
// The layout of the small notes that the file layer keeps while it writes several files
// together (a journal of appends, a note of files put in place together), written and read by
// one pair of routines. A note is lines ended by CR LF: a first line that says what the note is
// and the layout's version, the count of files it names, then for each file its name and the
// values its kind of note keeps (lines, numbers, and counted bytes). Reading fails at the first
// byte out of place. Used by src/vb only.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vb {

inline constexpr std::string_view kNoteLineEnd = "\r\n";

// A note names each of its files once, and no command writes many files together.
inline constexpr std::uintmax_t kMostNotedFiles = 16;

class NoteWriter {
  public:
    NoteWriter(std::string_view header, std::size_t files) {
        line(header);
        number(files);
    }
    void line(std::string_view text) {
        bytes_ += text;
        bytes_ += kNoteLineEnd;
    }
    void number(std::uintmax_t value) { line(std::to_string(value)); }
    // The count of the bytes on a line, then the bytes and a line end.
    void counted(std::string_view bytes) {
        number(bytes.size());
        line(bytes);
    }
    const std::string& bytes() const { return bytes_; }

  private:
    std::string bytes_;
};

class NoteReader {
  public:
    explicit NoteReader(std::string_view bytes) : rest_(bytes) {}

    std::optional<std::string_view> line() {
        const std::size_t end = rest_.find(kNoteLineEnd);
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view text = rest_.substr(0, end);
        rest_.remove_prefix(end + kNoteLineEnd.size());
        return text;
    }
    // A line of decimal digits alone, at most `most`.
    std::optional<std::uintmax_t> number(std::uintmax_t most = UINTMAX_MAX) {
        const auto text = line();
        if (!text || text->empty()) return std::nullopt;
        std::uintmax_t value = 0;
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
        if (error != std::errc() || end != text->data() + text->size() || value > most)
            return std::nullopt;
        return value;
    }
    // Bytes as NoteWriter::counted writes them.
    std::optional<std::string_view> counted() {
        const auto count = number();
        if (!count || *count > rest_.size() ||
            rest_.substr(*count, kNoteLineEnd.size()) != kNoteLineEnd)
            return std::nullopt;
        const std::string_view taken = rest_.substr(0, *count);
        rest_.remove_prefix(*count + kNoteLineEnd.size());
        return taken;
    }
    bool atEnd() const { return rest_.empty(); }

  private:
    std::string_view rest_;
};

// Writes a note of the kind `header`: each entry by `writeEntry(NoteWriter&, entry)`.
template <class Entry, class WriteEntry>
std::string WriteNote(std::string_view header, const std::vector<Entry>& entries,
                      WriteEntry writeEntry) {
    NoteWriter writer(header, entries.size());
    for (const Entry& entry : entries) writeEntry(writer, entry);
    return writer.bytes();
}

// Reads a note of the kind `header`: each entry by `readEntry(NoteReader&)`, which gives none
// when the entry's values are out of place. None when the bytes are not a whole note of that
// kind: another first line, no files or too many, an entry out of place, two entries of one
// file (Entry::file), or bytes after the last entry.
template <class Entry, class ReadEntry>
std::optional<std::vector<Entry>> ReadNote(std::string_view bytes, std::string_view header,
                                           ReadEntry readEntry) {
    NoteReader reader(bytes);
    if (reader.line() != header) return std::nullopt;
    const auto count = reader.number(kMostNotedFiles);
    if (!count || *count == 0) return std::nullopt;
    std::vector<Entry> entries;
    for (std::uintmax_t k = 0; k < *count; ++k) {
        std::optional<Entry> entry = readEntry(reader);
        if (!entry) return std::nullopt;
        for (const Entry& earlier : entries)
            if (earlier.file == entry->file) return std::nullopt;
        entries.push_back(std::move(*entry));
    }
    if (!reader.atEnd()) return std::nullopt;
    return entries;
}

}  // namespace vb
