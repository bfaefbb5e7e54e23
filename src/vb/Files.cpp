#include "vb/Files.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "vb/Error.h"

namespace vb {

// An open file. A file for input is read whole when it is opened and served from memory;
// a file for output or append is a C stream with a large buffer, flushed by Close and
// FlushAll.
struct FileSlots::Slot {
    OpenMode mode = OpenMode::Input;
    std::filesystem::path path;
    std::string data;  // input: the file's bytes
    std::size_t pos = 0;
    std::FILE* file = nullptr;  // output and append
    bool fieldWritten = false;  // a Write # line has a value already, so the next needs a comma

    ~Slot() {
        if (file) std::fclose(file);
    }

    Slot& reading() {
        if (mode != OpenMode::Input) raise(ErrorCode::BadFileMode, path.string());
        return *this;
    }
    Slot& writing() {
        if (mode == OpenMode::Input) raise(ErrorCode::BadFileMode, path.string());
        return *this;
    }

    bool atEnd() const { return pos >= data.size(); }

    void put(std::string_view bytes) {
        if (bytes.empty()) return;
        if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
            raise(ErrorCode::DeviceIOError, path.string());
    }

    // Closes the stream and reports whether everything reached the disk.
    bool close() {
        if (!file) return true;
        const bool ok = std::fclose(file) == 0;
        file = nullptr;
        return ok;
    }
};

namespace {

constexpr std::size_t kWriteBuffer = 1 << 16;

bool inRange(int slot) {
    return slot >= 1 && slot <= FileSlots::kSlots;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

FileSlots::FileSlots() = default;
FileSlots::~FileSlots() = default;

void FileSlots::Open(const std::filesystem::path& path, OpenMode mode, int slot) {
    if (!inRange(slot)) raise(ErrorCode::BadFileNumber, std::to_string(slot));
    if (slots_[static_cast<std::size_t>(slot)])
        raise(ErrorCode::FileAlreadyOpen, std::to_string(slot));

    auto opened = std::make_unique<Slot>();
    opened->mode = mode;
    opened->path = path;
    if (mode == OpenMode::Input) {
        // What this program wrote under another number must be readable here.
        for (auto& other : slots_)
            if (other && other->file) std::fflush(other->file);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec))
            raise(ErrorCode::FileNotFound, path.string());
        std::ifstream in(path, std::ios::binary);
        if (!in) raise(ErrorCode::FileNotFound, path.string());
        opened->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } else {
        opened->file = std::fopen(path.c_str(), mode == OpenMode::Output ? "wb" : "ab");
        if (!opened->file) raise(ErrorCode::PathNotFound, path.string());
        std::setvbuf(opened->file, nullptr, _IOFBF, kWriteBuffer);
    }
    slots_[static_cast<std::size_t>(slot)] = std::move(opened);
}

void FileSlots::Close(int slot) {
    if (!inRange(slot)) raise(ErrorCode::BadFileNumber, std::to_string(slot));
    auto& held = slots_[static_cast<std::size_t>(slot)];
    if (!held) return;
    const std::unique_ptr<Slot> closing = std::move(held);
    if (!closing->close()) raise(ErrorCode::DeviceIOError, closing->path.string());
}

void FileSlots::Close() {
    std::string failed;
    for (auto& held : slots_) {
        if (!held) continue;
        const std::unique_ptr<Slot> closing = std::move(held);
        if (!closing->close()) failed = closing->path.string();
    }
    if (!failed.empty()) raise(ErrorCode::DeviceIOError, failed);
}

bool FileSlots::IsOpen(int slot) const {
    return inRange(slot) && slots_[static_cast<std::size_t>(slot)] != nullptr;
}

FileSlots::Slot& FileSlots::slotFor(int slot) {
    if (!IsOpen(slot)) raise(ErrorCode::BadFileNumber, std::to_string(slot));
    return *slots_[static_cast<std::size_t>(slot)];
}

bool FileSlots::Eof(int slot) {
    return slotFor(slot).reading().atEnd();
}

std::string FileSlots::LineInput(int slot) {
    Slot& in = slotFor(slot).reading();
    if (in.atEnd()) raise(ErrorCode::InputPastEnd, in.path.string());
    const std::string_view rest = std::string_view(in.data).substr(in.pos);
    const auto lf = rest.find('\n');
    std::string_view line = rest.substr(0, lf);
    in.pos = lf == std::string_view::npos ? in.data.size() : in.pos + lf + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return std::string(line);
}

std::string FileSlots::InputValue(int slot, bool* wasQuoted) {
    Slot& in = slotFor(slot).reading();
    if (in.atEnd()) raise(ErrorCode::InputPastEnd, in.path.string());
    const std::string& data = in.data;
    std::size_t at = in.pos;
    while (at < data.size() && isBlank(data[at])) ++at;

    std::string value;
    const bool quoted = at < data.size() && data[at] == '"';
    if (quoted) {
        // A quoted value runs to the next quote, commas and line ends included.
        const auto close = data.find('"', at + 1);
        const auto end = close == std::string::npos ? data.size() : close;
        value = data.substr(at + 1, end - at - 1);
        at = end == data.size() ? end : end + 1;
        // Anything between the closing quote and the separator is not part of the value.
        while (at < data.size() && data[at] != ',' && data[at] != '\r' && data[at] != '\n') ++at;
    } else {
        const std::size_t start = at;
        while (at < data.size() && data[at] != ',' && data[at] != '\r' && data[at] != '\n') ++at;
        std::size_t end = at;
        while (end > start && isBlank(data[end - 1])) --end;
        value = data.substr(start, end - start);
    }
    // The separator ends this value: a comma or a line end (CR LF, LF or CR).
    if (at < data.size()) {
        if (data[at] == '\r' && at + 1 < data.size() && data[at + 1] == '\n') ++at;
        ++at;
    }
    in.pos = at;
    if (wasQuoted) *wasQuoted = quoted;
    return value;
}

void FileSlots::Print(int slot, std::string_view text) {
    Slot& out = slotFor(slot).writing();
    out.put(text);
    out.put("\r\n");
    out.fieldWritten = false;
}

void FileSlots::PrintPartial(int slot, std::string_view text) {
    slotFor(slot).writing().put(text);
}

void FileSlots::WriteField(int slot, std::string_view text, bool unset) {
    Slot& out = slotFor(slot).writing();
    if (out.fieldWritten) out.put(",");
    out.fieldWritten = true;
    if (unset) return;
    out.put("\"");
    out.put(text);
    out.put("\"");
}

void FileSlots::WriteEnd(int slot) {
    Slot& out = slotFor(slot).writing();
    out.put("\r\n");
    out.fieldWritten = false;
}

void FileSlots::FlushAll() {
    std::string failed;
    for (auto& held : slots_)
        if (held && held->file && std::fflush(held->file) != 0) failed = held->path.string();
    if (!failed.empty()) raise(ErrorCode::DeviceIOError, failed);
}

}  // namespace vb
