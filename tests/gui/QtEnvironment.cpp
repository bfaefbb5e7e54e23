// The application object for the whole test program, made before the first test and removed
// after the last, on the offscreen platform (the tests never need a display).

#include "QtEnvironment.h"

#include <chrono>
#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleFactory>
#include <QThread>
#include <QWidget>

#include "gui/Look.h"

namespace guitest {

namespace {

// Registered as a global environment, so gtest calls SetUp once before the first test and TearDown
// after the last, and every test shares one QApplication.
class QtEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        // A platform already set in the environment wins; the fallback has to be in place before
        // the QApplication is built to take effect.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
        application_ = std::make_unique<QApplication>(argc_, argv_);
        // Fusion gives the same look on every platform the tests run on.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        // Without this, closing the last visible window, such as a second form window, would quit
        // the application under the tests.
        QApplication::setQuitOnLastWindowClosed(false);
        gui::installFontSubstitutions();
    }
    void TearDown() override { application_.reset(); }

  private:
    // These live as members because QApplication keeps referring to argc and argv for its whole
    // lifetime; argv_ is null-terminated and points at writable storage.
    int argc_ = 1;
    char name_[16] = "test_gui";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> application_;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

// Sends a left press then a release synchronously at a widget-local point, with the global
// position taken from mapToGlobal, so no event loop has to run.
void click(QWidget* widget, QPoint at) {
    const QPointF local(at);
    const QPointF global(widget->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

// Each character goes as its own press and release with key code 0, so the widget sees only the
// text.
void type(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &release);
    }
}

// Deferred deletes are flushed first because processEvents alone leaves DeferredDelete events
// queued.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Polls every 5 ms for up to 60 seconds, settling events before each check; done is tested before
// the deadline, so a condition met at the last moment still returns true.
bool waitUntil(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(std::chrono::seconds(60));
    for (;;) {
        settle();
        if (done()) return true;
        if (deadline.hasExpired()) return false;
        QThread::msleep(5);
    }
}

}  // namespace guitest
