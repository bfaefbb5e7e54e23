/*
 * Opens files, web pages and programs on the desktop. showTextFile offers to create a missing
 * file, then asks xdg-mime for the default plain-text application, reads that application's
 * desktop entry with desktopEntryExec and turns its Exec line into an argument list with
 * desktopExecArguments. When any step finds nothing, the file goes to xdg-open through
 * openWithDesktop, which openWebAddress also uses once an address passes its checks. The editor
 * and the opener are started through launcher_, which receives the failure callback; failures
 * found before launching call it at once. startProgram resolves a name with findProgram and starts
 * it detached, with no callback.
 */
#include "gui/QtShell.h"

#include <fstream>
#include <iostream>
#include <system_error>
#include <utility>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "gui/Cp1252.h"

namespace gui {

namespace {

// Decodes the path's native bytes with the locale's file-name encoding, so a name that is not
// valid UTF-8 still names the same file.
QString fileName(const std::filesystem::path& file) {
    return QFile::decodeName(QByteArray::fromStdString(file.string()));
}

}  // namespace

// Example: `ed --new %U` with /tmp/a.txt gives [ed, --new, /tmp/a.txt]; `"my ed" %i -x` gives [my
// ed, -x, /tmp/a.txt], because %i is dropped and the file is appended at the end.
QStringList desktopExecArguments(const QString& execLine, const QString& file) {
    // Split into arguments: blanks separate, double quotes group, and inside quotes a
    // backslash takes the next character as it is.
    QStringList words;
    QString word;
    // Kept apart from word.isEmpty() so that a quoted empty argument ("") still becomes a word.
    bool inWord = false;
    bool quoted = false;
    for (qsizetype k = 0; k < execLine.size(); ++k) {
        const QChar c = execLine.at(k);
        if (quoted) {
            // A backslash that ends the line inside quotes has nothing to escape and is kept as
            // itself.
            if (c == QLatin1Char('\\') && k + 1 < execLine.size()) {
                word += execLine.at(++k);
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            inWord = true;
        } else if (c.isSpace()) {
            // Runs of blanks push nothing, because inWord is false after the first blank.
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    // An unclosed quote leaves the rest of the line in this last word.
    if (inWord) words.push_back(word);

    // Field codes: the file ones take the file, "%%" is a percent sign, the rest go.
    QStringList arguments;
    bool fileGiven = false;
    for (const QString& w : words) {
        if (w == QLatin1String("%f") || w == QLatin1String("%F") || w == QLatin1String("%u") ||
            w == QLatin1String("%U")) {
            arguments.push_back(file);
            fileGiven = true;
            continue;
        }
        // Any other two-character field code (%i, %c, %k, ...) is dropped; a longer word keeps its
        // percent signs, with each "%%" collapsed to one.
        if (w.size() == 2 && w.at(0) == QLatin1Char('%') && w.at(1) != QLatin1Char('%')) continue;
        QString a = w;
        a.replace(QLatin1String("%%"), QLatin1String("%"));
        arguments.push_back(a);
    }
    if (arguments.isEmpty()) return {};
    if (!fileGiven) arguments.push_back(file);
    return arguments;
}

QString desktopEntryExec(const QString& entryText) {
    bool inEntry = false;
    // Lines are trimmed below, so a trailing '\r' from CRLF endings is removed as well.
    const QStringList lines = entryText.split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Any other group header turns the search off until [Desktop Entry] appears again; the
            // first Exec= line inside it is the one returned.
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (inEntry && line.startsWith(QLatin1String("Exec="))) return line.mid(5).trimmed();
    }
    return {};
}

std::optional<QStringList> QtShell::textEditorCommand(const QString& file) {
    // Without xdg-mime there is no editor, and showTextFile falls back to xdg-open.
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (query.isEmpty()) return std::nullopt;
    QProcess process;
    process.start(
        query, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/plain")});
    // Waits at most 5000 ms; a timeout or a nonzero exit counts as no answer.
    if (!process.waitForFinished(5000) || process.exitCode() != 0) return std::nullopt;
    const QString entry = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    if (entry.isEmpty()) return std::nullopt;
    // The answer is a desktop file name, searched for in the applications directories; the result
    // is empty when no directory has it.
    const QString entryFile = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry);
    QFile text(entryFile);
    if (entryFile.isEmpty() || !text.open(QIODevice::ReadOnly)) return std::nullopt;
    QStringList command =
        desktopExecArguments(desktopEntryExec(QString::fromUtf8(text.readAll())), file);
    if (command.isEmpty()) return std::nullopt;
    // A program that is not installed resolves to an empty path, so the caller uses the opener
    // instead of a launch that would fail later.
    command.front() = QStandardPaths::findExecutable(command.front());
    if (command.front().isEmpty()) return std::nullopt;
    return command;
}

void QtShell::showTextFile(const std::filesystem::path& file, Failure failed) {
    std::error_code error;
    // With the error_code overload a failed check returns false, so a file that cannot be checked
    // is treated as missing.
    if (!std::filesystem::exists(file, error)) {
        const std::string question = "Cannot find the " + file.filename().string() +
                                     " file.\r\n\r\nDo you want to create a new file?";
        // The user who chooses not to make it has had the word already: nothing failed.
        if (dialogs_.MsgBox(question, forms::kYesNoCancel + forms::kExclamation) != forms::kYes)
            return;
        // Append mode creates an empty file and leaves intact one that appeared since the check.
        std::ofstream created(file, std::ios::binary | std::ios::app);
        if (!created) {
            std::cerr << "trotwise: cannot create " << file.string() << '\n';
            failed();
            return;
        }
    }
    // An absolute path, which no program takes for one of its options.
    const QString name = QFileInfo(fileName(file)).absoluteFilePath();
    if (auto command = textEditorCommand(name)) {
        // takeFirst removes the program, leaving only its arguments in the list.
        const QString program = command->takeFirst();
        launcher_.start(program, *command, std::move(failed));
        return;
    }
    openWithDesktop(name, std::move(failed));
}

void QtShell::openWithDesktop(const QString& target, Failure failed) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    // This failure is reported synchronously, before the call returns.
    if (opener.isEmpty()) {
        std::cerr << "trotwise: cannot open " << target.toStdString()
                  << ": xdg-open is not on the PATH\n";
        failed();
        return;
    }
    // The target is a single argument to the opener; no shell ever parses it.
    launcher_.start(opener, {target}, std::move(failed));
}

void QtShell::openWebAddress(const std::string& address, Failure failed) {
    // Only a web page goes to the desktop's opener, which would also open files and start
    // programs: an http or https address with a host, taken as written (never guessed into a
    // file's address, as the opener's own guess would).
    const QString text = fromCp1252(address).trimmed();
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (text.isEmpty() || !url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        failed();
        return;
    }
    openWithDesktop(url.toString(QUrl::FullyEncoded), std::move(failed));
}

QString QtShell::findProgram(const std::string& program) {
    const QString name = QFile::decodeName(QByteArray::fromStdString(program));
    // A name containing a slash is taken as a path, relative to the working directory, and is
    // never searched for on the PATH.
    if (name.contains(QLatin1Char('/'))) {
        const QFileInfo info(name);
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    QString found = QStandardPaths::findExecutable(name);
    // The ".exe" ending, in any letter case, is stripped only after the full name has not been
    // found.
    if (found.isEmpty() && name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        found = QStandardPaths::findExecutable(name.left(name.size() - 4));
    return found;
}

bool QtShell::startProgram(const std::string& program, const std::vector<std::string>& arguments) {
    const QString found = findProgram(program);
    if (found.isEmpty()) {
        std::cerr << "trotwise: cannot start " << program << ": not found on the PATH\n";
        return false;
    }
    QStringList list;
    for (const std::string& a : arguments) list.push_back(fromCp1252(a));
    // A detached program is not watched: the result only tells whether it started.
    if (!QProcess::startDetached(found, list)) {
        std::cerr << "trotwise: cannot start " << found.toStdString() << '\n';
        return false;
    }
    return true;
}

}  // namespace gui
