#include "gui/Launcher.h"

#include <unistd.h>

#include <memory>
#include <utility>

#include <QProcess>

namespace gui {

namespace {

class LaunchedProcess : public QProcess {
  public:
    explicit LaunchedProcess(QObject* parent) : QProcess(parent) {}

    // Lets a program that is still running go: a process object stops its program when it is
    // destroyed unless it no longer counts it as running. Nothing is heard of it afterwards.
    void letGo() {
        disconnect(this, nullptr, nullptr, nullptr);
        setProcessState(QProcess::NotRunning);
    }
};

}  // namespace

Launcher::~Launcher() {
    for (LaunchedProcess* process :
         processes_.findChildren<LaunchedProcess*>(Qt::FindDirectChildrenOnly))
        if (process->state() != QProcess::NotRunning) process->letGo();
}

void Launcher::start(const QString& program, const QStringList& arguments,
                     std::function<void()> failed) {
    auto* process = new LaunchedProcess(&processes_);
    process->setProgram(program);
    process->setArguments(arguments);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    // A session of its own: the viewer outlives the terminal Trotwise was started from.
    process->setChildProcessModifier([] { ::setsid(); });

    // A program that cannot start sends its error and no end; one that crashes sends its error
    // and then its end, which reports it. Either way the report runs once.
    auto report = std::make_shared<std::function<void()>>(std::move(failed));
    const auto end = [this, process, report](bool inFailure) {
        process->deleteLater();
        if (inFailure && *report) this->report(std::exchange(*report, nullptr));
    };
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [end](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart) end(true);
                     });
    QObject::connect(process, &QProcess::finished, process,
                     [end](int exitCode, QProcess::ExitStatus status) {
                         end(status == QProcess::CrashExit || exitCode != 0);
                     });
    process->start();
}

qsizetype Launcher::running() const {
    qsizetype count = 0;
    for (const LaunchedProcess* process :
         processes_.findChildren<LaunchedProcess*>(Qt::FindDirectChildrenOnly))
        if (process->state() != QProcess::NotRunning) ++count;
    return count;
}

void Launcher::report(const std::function<void()>& failed) {
    if (dispatcher_) {
        dispatcher_->userAction(failed);
    } else {
        failed();
    }
}

}  // namespace gui
