#pragma once
// Finishing what a command that writes several files together was doing when it was stopped
// part-way (killed, or the machine stopped), from the note it keeps meanwhile: a note of files
// put in place together (vb/ReplaceTogether.h) or a journal of appends (vb/AppendJournal.h).
// Every kind of note is finished in one way:
//
// - a note that cannot be read, is not a whole note of its kind, names a file it may not name
//   or lacks one it must name is removed, and no file is touched;
// - every file it names is looked at before any is touched; when one is not as the note left
//   it (changed since, or it cannot be read), every file is left as it is and the note removed;
// - else each file is finished as the note says, each is waited for until it is on the disk,
//   and the note is removed. A file that cannot be finished now keeps the note for a next try.
//
// And the messages that tell the user what a completion came to, in one shape for every kind.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vb {

// A file that a note names, and how it stands.
struct NotedFile {
    enum class Outcome {
        Whole,       // it is as the note makes it already
        Completed,   // the completion made it so
        Differs,     // it is not as the note left it: left as it is
        Unfinished,  // it is not yet as the note makes it, but another file differs: left as it is
        Failed       // it could not be finished, or waited for on the disk, now (see reason)
    };
    std::filesystem::path file;
    Outcome outcome = Outcome::Whole;
    // Differs: why, when it is not that the file changed (it cannot be read); Failed: why;
    // Whole: how it stands, when the note leaves it as it is whatever it holds. In a user's
    // words.
    std::string reason;
};

struct NoteCompletion {
    bool found = false;    // a note was there
    bool readable = true;  // false: it could not be read, or is not a whole note of its kind
    std::filesystem::path foreignFile;  // a file it names and may not name
    std::filesystem::path missingFile;  // a file it must name and does not
    bool pending = false;  // a file could not be finished now (and none differs): the note stays
    std::vector<NotedFile> files;  // in the note's order, when it was read and its names allowed
};

// A kind of note, as its completion sees it.
class NoteKind {
  public:
    virtual ~NoteKind() = default;
    // Reads the note's bytes: the files it names, in its order; none when the bytes are not a
    // whole note of this kind.
    virtual std::optional<std::vector<std::filesystem::path>> read(std::string_view bytes) = 0;
    // How the k-th file stands now against the note: Whole, Unfinished, or Differs (with the
    // reason when it cannot be read). Never changes a file.
    virtual NotedFile look(std::size_t k) = 0;
    // Makes the k-th file, Unfinished, what the note makes it; why it could not, none when done.
    virtual std::optional<std::string> finish(std::size_t k) = 0;
    // Waits until the k-th file, finished or whole, is on the disk as the note makes it; why it
    // could not, none when done.
    virtual std::optional<std::string> settle(std::size_t k) = 0;
};

// The files a note must name, given the files it names (in the note's order): those that its
// command writes together with them.
using MustNameFiles = std::function<std::vector<std::filesystem::path>(
    const std::vector<std::filesystem::path>& named)>;

// The files a note may name (`mayName` tells of each) and the files it must name (none when
// `mustName` is empty).
struct NotedFilesRule {
    std::function<bool(const std::filesystem::path&)> mayName;
    MustNameFiles mustName;
};

// Finishes the note `note` of the kind `kind`, when there is one.
NoteCompletion CompleteNote(const std::filesystem::path& note, NoteKind& kind,
                            const NotedFilesRule& rule);

// The words of one kind of note in the messages of its completion.
struct NoteWords {
    std::string stopped;      // the first sentence of each: what was stopped part-way
    std::string foreign;      // what a note that names another file does: "names a file that..."
    std::string held;         // what a file holds once its part is done: "the card's lines"
    std::string checkByHand;  // what the user may do when the note was not followed
    std::string cannotNow;    // what the files that cannot be finished now cannot do
    std::string retry;        // when they are tried again
};

// What the user is to be told of the completion of `note`: nothing when no note was found or
// every file was finished, else one message.
std::vector<std::string> DescribeNoteCompletion(const NoteCompletion& completion,
                                                const std::filesystem::path& note,
                                                const NoteWords& words);

}  // namespace vb
