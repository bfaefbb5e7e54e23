#pragma once
// Dialogs answered from a script, for tests. Each message box and input box is recorded with
// its prompt, buttons and title. Boxes that offer a choice take the next scripted answer;
// a box with only an OK button is answered OK without one (it offers no choice), unless the
// test asks for every box to be scripted. A box that needs an answer when none is scripted,
// or a scripted answer that the box does not offer, fails the test with a message naming the
// box, and the box then answers Cancel (No for Yes/No boxes). Answers still unused when the
// object goes fail the test too: the box the test expected never came. A test may also act
// while a message box is open, as a user would in another window (whileMessageShown).

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/Dialogs.h"

namespace testsupport {

class ScriptedDialogs : public forms::Dialogs {
  public:
    struct MessageBox {
        std::string prompt;
        int buttons = 0;
        std::string title;
        int answer = 0;
    };
    struct InputBoxCall {
        std::string prompt;
        std::string title;
        std::string defaultText;
        std::string answer;
    };

    ScriptedDialogs() = default;
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // The answer of the next message box that offers a choice (forms::kYes, forms::kNo, ...).
    ScriptedDialogs& answerMessage(int answer);
    // The text of the next input box; cancelInput() makes the next one cancelled ("").
    ScriptedDialogs& answerInput(std::string text);
    ScriptedDialogs& cancelInput();
    // OK-only message boxes also take a scripted answer (forms::kOK) from the queue.
    ScriptedDialogs& scriptOkOnlyBoxes();
    // Runs `action` with the prompt of each message box while the box is open (after it is
    // recorded, before it is answered). A box that `action` opens runs it too.
    ScriptedDialogs& whileMessageShown(std::function<void(const std::string& prompt)> action);

    const std::vector<MessageBox>& messages() const { return messages_; }
    const std::vector<InputBoxCall>& inputs() const { return inputs_; }
    int beeps() const { return beeps_; }
    // The prompts of the message boxes shown so far, in order.
    std::vector<std::string> messagePrompts() const;
    bool allAnswered() const { return messageAnswers_.empty() && inputAnswers_.empty(); }

  protected:
    int messageBox(const std::string& prompt, int buttons, const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    void beep() override { ++beeps_; }

  private:
    std::deque<int> messageAnswers_;
    std::deque<std::optional<std::string>> inputAnswers_;
    std::vector<MessageBox> messages_;
    std::vector<InputBoxCall> inputs_;
    int beeps_ = 0;
    bool okOnlyScripted_ = false;
    std::function<void(const std::string&)> whileShown_;
};

// The answers a message box with these buttons offers.
std::vector<int> answersOffered(int buttons);

}  // namespace testsupport
