// Reading and validating a DBF file.

#include "data/DbfTable.h"

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "data/DbfError.h"
#include "vb/Files.h"

namespace data {

namespace {

// Layout of the file header and of a field descriptor.
constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kDescriptorSize = 32;
constexpr std::size_t kRecordCountAt = 4;
constexpr std::size_t kHeaderLengthAt = 8;
constexpr std::size_t kRecordLengthAt = 10;
constexpr std::size_t kNameLength = 11;
constexpr std::size_t kTypeAt = 11;
constexpr std::size_t kLengthAt = 16;
constexpr std::size_t kDecimalsAt = 17;
constexpr char kDescriptorEnd = 0x0D;
constexpr char kDeleted = '*';
constexpr char kLive = ' ';
// Visual FoxPro keeps, after the end mark of the field list, the path of the database the
// table belongs to (NULs for a free table) in an area of this size.
constexpr std::size_t kBacklinkSize = 263;

std::uint32_t readU16(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
}

std::uint32_t readU32(std::string_view bytes, std::size_t at) {
    return readU16(bytes, at) | readU16(bytes, at + 2) << 16;
}

std::string hexByte(unsigned char value) {
    static const char digits[] = "0123456789ABCDEF";
    return std::string("0x") + digits[value >> 4] + digits[value & 0x0F];
}

char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    return true;
}

// The shape a field of one type may have: the lengths it takes and the most decimals it may
// carry. The reader shows C, N, F, D, L, I and M fields; G, P, B, Y, T and 0 (the field in
// which Visual FoxPro notes which fields are null) are types of dBase and FoxPro tables that
// it knows but shows as empty, which does no harm in a field the program does not read.
struct FieldShape {
    char type;
    std::size_t shortest;
    std::size_t longest;
    std::size_t otherLength;  // a length outside shortest..longest it may take too (0: none)
    int decimals;             // the most decimals; kBelowLength: fewer than its length
    const char* lengths;      // the lengths in words, for a message
};

constexpr int kBelowLength = -1;

constexpr FieldShape kFieldShapes[] = {
    {'C', 1, 254, 0, 0, "1 to 254 bytes"},
    {'N', 1, 32, 0, kBelowLength, "1 to 32 bytes"},
    {'F', 1, 32, 0, kBelowLength, "1 to 32 bytes"},
    {'D', 8, 8, 0, 0, "8 bytes"},
    {'L', 1, 1, 0, 0, "1 byte"},
    {'I', 4, 4, 0, 0, "4 bytes"},
    {'M', 4, 4, 10, 0, "4 or 10 bytes"},
    {'G', 4, 4, 10, 0, "4 or 10 bytes"},
    {'P', 4, 4, 10, 0, "4 or 10 bytes"},
    {'B', 8, 8, 10, 18, "8 or 10 bytes"},
    {'Y', 8, 8, 0, 4, "8 bytes"},
    {'T', 8, 8, 0, 0, "8 bytes"},
    {'0', 1, 255, 0, 0, "1 to 255 bytes"},
};

// A byte as a message shows it: the character in quotes, or the byte's value when it is no
// visible character.
std::string byteText(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    if (value > ' ' && value < 0x7F) return std::string("\"") + byte + "\"";
    return hexByte(value);
}

// What is wrong with a field's descriptor ("" when nothing): a type the reader does not know,
// or a length or decimals that a field of its type cannot have.
std::string descriptorFault(const DbfField& field) {
    const FieldShape* shape = nullptr;
    for (const FieldShape& known : kFieldShapes)
        if (known.type == field.type) shape = &known;
    if (!shape)
        return "field " + field.name + " has the type " + byteText(field.type) +
               ", which is no field type of a dBase or FoxPro table";

    const std::string what = "field " + field.name + " (type " + byteText(field.type) + ")";
    const bool lengthFits = (field.length >= shape->shortest && field.length <= shape->longest) ||
                            field.length == shape->otherLength;
    if (!lengthFits)
        return what + " is " + std::to_string(field.length) +
               " bytes long; a field of that type takes " + shape->lengths;
    const int most =
        shape->decimals == kBelowLength ? static_cast<int>(field.length) - 1 : shape->decimals;
    if (field.decimals > most)
        return what + " has " + std::to_string(field.decimals) + " decimals; a field of that " +
               (shape->decimals == kBelowLength
                    ? "type and length has at most " + std::to_string(most)
                    : (most == 0 ? std::string("type has none")
                                 : "type has at most " + std::to_string(most)));
    return {};
}

// Whether a field description may begin with this byte, the first character of its name: no
// writer leaves a name empty or starts it with a blank or a control character.
bool beginsAFieldName(char first) {
    const auto value = static_cast<unsigned char>(first);
    return value > ' ' && value != 0x7F;
}

bool isVisualFoxPro(unsigned char version) {
    return version == 0x30 || version == 0x31;
}

// What is wrong with the bytes that a header holds between the end mark of its field list and
// its first record ("" when nothing): writers leave NULs there, or nothing at all, and Visual
// FoxPro its backlink area, which NULs may follow. Anything else is part of a record, or of
// something that is no table, so the records cannot start where the header length puts them.
std::string paddingFault(std::string_view between, unsigned char version,
                         std::size_t headerLength) {
    const bool backlink = isVisualFoxPro(version) && between.size() >= kBacklinkSize;
    const std::string_view padding = backlink ? between.substr(kBacklinkSize) : between;
    if (padding.find_first_not_of('\0') == std::string_view::npos) return {};
    const bool one = padding.size() == 1;
    return "its header length (" + std::to_string(headerLength) + " bytes) takes in " +
           (one ? std::string("1 byte") : std::to_string(padding.size()) + " bytes") +
           " after its list of fields" + (backlink ? " and backlink area" : "") +
           (one ? " that is not padding" : " that are not all padding") +
           ", so its first record cannot start where the header says";
}

// The fault of a record that begins with `flag` where its deleted flag belongs.
std::string recordStartFault(std::size_t number, char flag) {
    return "record " + std::to_string(number) + " begins with " + byteText(flag) +
           " instead of a blank or \"*\" (the deleted mark), so either its header puts the "
           "records in the wrong place or their bytes are damaged";
}

// The whole records that follow the counted ones at `end`, each beginning with its deleted flag:
// records that a writer added without counting them in the header, which a reader that goes by
// the count would leave out. The end-of-file mark 0x1A, or any byte that cannot begin a
// record, ends them; so do fewer bytes than a record.
std::size_t recordsPastTheCount(std::string_view bytes, std::size_t end, std::size_t recordLength) {
    std::size_t count = 0;
    for (std::size_t at = end; bytes.size() - at >= recordLength; at += recordLength) {
        if (bytes[at] != kLive && bytes[at] != kDeleted) break;
        ++count;
    }
    return count;
}

std::string recordsPastTheCountFault(std::uint64_t counted, std::size_t uncounted) {
    return "its header counts " + std::to_string(counted) +
           (counted == 1 ? " record" : " records") + ", but " + std::to_string(uncounted) +
           (uncounted == 1 ? " more record follows" : " more records follow") +
           " in the file, which the count leaves out";
}

}  // namespace

// The first bytes of the tables laid out as parse() reads them: a 32-byte header with the
// record count at 4, the header length at 8 and the record length at 10, 32-byte field
// descriptions ended by 0x0D, and records of one length, each led by its deleted flag.
bool isKnownDbfVersion(unsigned char version) {
    switch (version) {
        // dBase III, III PLUS, IV and V, FoxBASE+ and FoxPro without memo; dBase III with memo.
        case 0x03:
        case 0x83:
        // dBase III tables of the Visual Objects and Clipper drivers, without and with memo.
        case 0x07:
        case 0x87:
        // dBase IV and V with memo.
        case 0x7B:
        case 0x8B:
        // dBase IV SQL table and system files, which keep the dBase IV layout.
        case 0x43:
        case 0x63:
        case 0x8E:
        case 0xCB:
        // FoxPro 2 with memo.
        case 0xF5:
        // Visual FoxPro, and with an autoincrement field: the dBase III layout with the
        // backlink area after the field list.
        case 0x30:
        case 0x31:
            return true;
        // Refused, laid out otherwise: dBase II (0x02: a header of its own); dBase 7 (0x04,
        // 0x8C: a 68-byte header with a language driver, 48-byte field descriptions); Visual
        // FoxPro with Varchar or Varbinary fields (0x32: a field's length kept in its last byte
        // and the null flags); FlagShip (0xB3: fields of its own kept in a DBV file); Clipper's
        // HiPer-SIx driver (0xE5: memos in an SMT file of its own; 0x06, 0x86, 0xE6, 0xF6:
        // encrypted records). Refused as well: 0x05, which some lists give dBase 5 but no
        // dBase 5 writes (it writes 0x03 and 0x8B), FoxBASE's 0xFB, which no published layout
        // describes, and every byte no list of dBase and FoxPro versions names.
        default:
            return false;
    }
}

namespace {

// The file beside `table` with the same name and the extension `extension`, its letter case
// disregarded; empty when there is none.
std::filesystem::path siblingFile(const std::filesystem::path& table, std::string_view extension) {
    const auto lower = [](std::string text) {
        for (char& c : text)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return text;
    };
    const std::string wanted = lower(table.stem().string() + std::string(extension));
    std::error_code error;
    const std::filesystem::path folder = table.has_parent_path() ? table.parent_path() : ".";
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code typeError;
        if (lower(it->path().filename().string()) == wanted && it->is_regular_file(typeError))
            return it->path();
    }
    return {};
}

// The memo layout of each version byte that parse() accepts: the dBase III family and the
// Visual Objects and Clipper tables keep dBase III memo files, dBase IV and V and the dBase IV
// SQL files keep dBase IV ones, FoxPro 2 and Visual FoxPro keep FPT files. A version without
// memo whose table has memo fields all the same looks for the memo file of its family.
MemoLayout memoLayout(unsigned char version) {
    switch (version) {
        case 0x7B:
        case 0x8B:
        case 0xCB:
        case 0x43:
        case 0x63:
        case 0x8E:
            return MemoLayout::DBase4;
        case 0xF5:
        case 0x30:
        case 0x31:
            return MemoLayout::FoxPro;
        default:  // 0x03, 0x83, 0x07, 0x87
            return MemoLayout::DBase3;
    }
}

std::uint32_t readU32BigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

DbfTable DbfTable::read(const std::filesystem::path& file) {
    std::string bytes;
    switch (vb::ReadWholeFile(file, bytes)) {
        case vb::FileRead::NotOpened:
            throw DbfError(file.string(), "cannot open the file", DbfError::Kind::Unreadable);
        case vb::FileRead::Failed:
            throw DbfError(file.string(), "cannot read the file", DbfError::Kind::Unreadable);
        case vb::FileRead::Read:
            break;
    }
    DbfTable table = parse(std::move(bytes), file.string());

    bool hasMemo = false;
    for (const DbfField& field : table.fields_) hasMemo = hasMemo || field.type == 'M';
    if (hasMemo) {
        const MemoLayout layout = memoLayout(table.version_);
        const std::filesystem::path memo =
            siblingFile(file, layout == MemoLayout::FoxPro ? ".fpt" : ".dbt");
        if (!memo.empty()) {
            std::string memoBytes;
            if (vb::ReadWholeFile(memo, memoBytes) == vb::FileRead::Read)
                table.attachMemo(std::move(memoBytes), layout);
        }
    }
    return table;
}

DbfTable::DbfTable(const DbfTable& other)
    : fileName_(other.fileName_),
      bytes_(other.bytes_),
      version_(other.version_),
      fields_(other.fields_),
      records_(other.records_),
      storedRecords_(other.storedRecords_),
      memo_(other.memo_),
      memoLayout_(other.memoLayout_) {}

DbfTable& DbfTable::operator=(const DbfTable& other) {
    if (this != &other) *this = DbfTable(other);
    return *this;
}

void DbfTable::attachMemo(std::string bytes, MemoLayout layout) {
    memo_ = std::move(bytes);
    memoLayout_ = layout;
    texts_.clear();
}

std::string DbfTable::memoText(std::string_view pointer, std::size_t fieldLength) const {
    // The block number: a 4-byte little-endian integer (Visual FoxPro) or ten ASCII digits.
    std::uint64_t block = 0;
    if (fieldLength == 4) {
        for (std::size_t i = 4; i > 0; --i)
            block = (block << 8) | static_cast<unsigned char>(pointer[i - 1]);
    } else {
        for (char c : pointer) {
            if (c == ' ' || c == '\0') continue;
            if (c < '0' || c > '9') return {};
            block = block * 10 + static_cast<std::uint64_t>(c - '0');
            if (block > 0xFFFFFFFFu) return {};
        }
    }
    if (block == 0 || memo_.empty()) return {};

    const std::string_view memo(memo_);
    switch (memoLayout_) {
        case MemoLayout::FoxPro: {
            // The block size in bytes 6-7 of the header; each memo starts with its type (1 for
            // text) and its length, both big-endian.
            if (memo.size() < 8) return {};
            const std::uint64_t blockSize =
                (static_cast<unsigned char>(memo[6]) << 8) | static_cast<unsigned char>(memo[7]);
            const std::uint64_t at = block * blockSize;
            if (blockSize == 0 || at + 8 > memo.size()) return {};
            const std::uint32_t type = readU32BigEndian(memo, static_cast<std::size_t>(at));
            const std::uint32_t length = readU32BigEndian(memo, static_cast<std::size_t>(at + 4));
            if (type != 1 || at + 8 + length > memo.size()) return {};
            return std::string(memo.substr(static_cast<std::size_t>(at + 8), length));
        }
        case MemoLayout::DBase4: {
            // The block size in bytes 20-21 of the header, little-endian; each memo starts with
            // the mark FF FF 08 00 and its length, little-endian, which counts those 8 bytes
            // with the text. A block size of 0 puts every memo at the header: none is readable.
            constexpr std::string_view kMark("\xFF\xFF\x08\x00", 4);
            constexpr std::size_t kLead = 8;
            if (memo.size() < 22) return {};
            const std::uint64_t blockSize = readU16(memo, 20);
            const std::uint64_t at = block * blockSize;
            if (blockSize == 0 || at + kLead > memo.size()) return {};
            const std::size_t start = static_cast<std::size_t>(at);
            const std::uint32_t length = readU32(memo, start + 4);
            if (memo.substr(start, kMark.size()) != kMark || length < kLead ||
                at + length > memo.size())
                return {};
            return std::string(memo.substr(start + kLead, length - kLead));
        }
        case MemoLayout::DBase3:
            break;
    }
    // dBase III: 512-byte blocks; a memo runs to its end mark 0x1A (or the end of the file).
    const std::uint64_t at = block * 512;
    if (at >= memo.size()) return {};
    const std::string_view rest = memo.substr(static_cast<std::size_t>(at));
    return std::string(rest.substr(0, rest.find('\x1A')));
}

DbfTable DbfTable::parse(std::string bytes, std::string fileName) {
    const auto fail = [&fileName](const std::string& reason) -> DbfError {
        return DbfError(fileName, reason);
    };
    const std::size_t size = bytes.size();
    if (size < kHeaderSize)
        throw fail("the file is too short to be a table (" + std::to_string(size) + " bytes)");

    DbfTable table;
    table.version_ = static_cast<unsigned char>(bytes[0]);
    if (!isKnownDbfVersion(table.version_))
        throw fail("it is not a dBase or FoxPro table (its first byte is " +
                   hexByte(table.version_) + ")");

    const std::uint64_t recordCount = readU32(bytes, kRecordCountAt);
    const std::size_t headerLength = readU16(bytes, kHeaderLengthAt);
    const std::size_t recordLength = readU16(bytes, kRecordLengthAt);
    if (headerLength <= kHeaderSize)
        throw fail("its header is too short to list any field (header length " +
                   std::to_string(headerLength) + ")");
    if (headerLength > size)
        throw fail("its header length (" + std::to_string(headerLength) +
                   " bytes) is longer than the file (" + std::to_string(size) + " bytes)");

    // Field descriptors follow the header up to their end byte, which must lie within the
    // header length (FoxPro tables keep a backlink area after it, inside the header).
    std::size_t at = kHeaderSize;
    std::size_t recordBytes = 1;  // the deleted flag
    while (true) {
        if (at >= headerLength)
            throw fail("its list of fields does not end within its header (" +
                       std::to_string(headerLength) + " bytes)");
        if (bytes[at] == kDescriptorEnd) break;
        const std::size_t number = table.fields_.size() + 1;
        const bool whole = at + kDescriptorSize <= headerLength;
        // After a field, bytes that cannot be another field's description are where the end
        // mark should have been.
        if (!table.fields_.empty() && (!whole || !beginsAFieldName(bytes[at])))
            throw fail("its list of fields has no end mark (0x0D) after field " +
                       table.fields_.back().name);
        if (!whole)
            throw fail("the description of field " + std::to_string(number) +
                       " runs past its header (" + std::to_string(headerLength) + " bytes)");
        if (!beginsAFieldName(bytes[at]))
            throw fail("field " + std::to_string(number) + " has no name");
        DbfField field;
        const std::string_view nameBytes(bytes.data() + at, kNameLength);
        field.name = std::string(nameBytes.substr(0, nameBytes.find('\0')));
        field.type = bytes[at + kTypeAt];
        field.length = static_cast<unsigned char>(bytes[at + kLengthAt]);
        field.decimals = static_cast<unsigned char>(bytes[at + kDecimalsAt]);
        field.offset = recordBytes;
        if (field.length == 0) throw fail("field " + field.name + " has a length of 0");
        if (const std::string fault = descriptorFault(field); !fault.empty()) throw fail(fault);
        recordBytes += field.length;
        table.fields_.push_back(std::move(field));
        at += kDescriptorSize;
    }
    if (table.fields_.empty()) throw fail("it has no fields");
    if (recordLength != recordBytes)
        throw fail("its header gives a record length of " + std::to_string(recordLength) +
                   " bytes but its fields take " + std::to_string(recordBytes));
    const std::string_view afterFields =
        std::string_view(bytes).substr(at + 1, headerLength - (at + 1));
    if (const std::string fault = paddingFault(afterFields, table.version_, headerLength);
        !fault.empty())
        throw fail(fault);

    const std::uint64_t needed = recordCount * recordLength;
    const std::uint64_t present = size - headerLength;
    if (needed > present)
        throw fail("its header counts " + std::to_string(recordCount) +
                   " records but the file holds " + std::to_string(present / recordLength));

    table.storedRecords_ = static_cast<std::size_t>(recordCount);
    table.records_.reserve(table.storedRecords_);
    // Every record begins with its deleted flag: a record that does not is not where the
    // header puts it, and neither are the others.
    for (std::size_t r = 0; r < table.storedRecords_; ++r) {
        const std::size_t offset = headerLength + r * recordLength;
        const char flag = bytes[offset];
        if (flag == kLive)
            table.records_.push_back(offset);
        else if (flag != kDeleted)
            throw fail(recordStartFault(r + 1, flag));
    }
    if (const std::size_t uncounted =
            recordsPastTheCount(bytes, headerLength + needed, recordLength))
        throw fail(recordsPastTheCountFault(recordCount, uncounted));
    table.bytes_ = std::move(bytes);
    table.fileName_ = std::move(fileName);
    return table;
}

std::optional<std::size_t> DbfTable::findField(std::string_view name) const {
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (sameName(fields_[i].name, name)) return i;
    return std::nullopt;
}

void DbfTable::outOfRange(std::size_t record, std::size_t field) const {
    throw std::out_of_range(fileName_ + ": no record " + std::to_string(record) + ", field " +
                            std::to_string(field));
}

std::string_view DbfTable::raw(std::size_t record, std::size_t field) const {
    if (record >= records_.size() || field >= fields_.size()) outOfRange(record, field);
    const DbfField& f = fields_[field];
    return std::string_view(bytes_).substr(records_[record] + f.offset, f.length);
}

std::string_view DbfTable::recordBytes(std::size_t record) const {
    if (record >= records_.size())
        throw std::out_of_range(fileName_ + ": no record " + std::to_string(record));
    const DbfField& last = fields_.back();  // a table with records has fields
    return std::string_view(bytes_).substr(records_[record], last.offset + last.length);
}

const std::string& DbfTable::text(std::size_t record, std::size_t field) const {
    if (record >= records_.size() || field >= fields_.size()) outOfRange(record, field);
    if (texts_.size() != records_.size()) texts_.resize(records_.size());
    RecordTexts& kept = texts_[record];
    if (!kept.texts) {
        kept.texts = std::make_unique<std::string[]>(fields_.size());
        kept.ready.assign(fields_.size(), false);
    }
    if (!kept.ready[field]) {
        textInto(record, field, kept.texts[field]);
        kept.ready[field] = true;
    }
    return kept.texts[field];
}

void DbfTable::memoTextInto(std::string_view pointer, std::size_t fieldLength,
                            std::string& out) const {
    out = memoText(pointer, fieldLength);
}

}  // namespace data
