/*
 * Answers the window's message and input boxes from queues a test fills beforehand, and records
 * every box with the answer it got. messageBox uses answersOffered to learn which answers the
 * buttons allow, answers OK-only boxes OK unless scriptOkOnlyBoxes was called, and otherwise pops
 * the next scripted answer. When the queue is empty or the answer is not offered, it falls back to
 * Cancel, or to the last button if there is no Cancel. The destructor checks that both queues were
 * used up.
 */
#include "support/ScriptedDialogs.h"

#include <algorithm>
#include <utility>

#include <gtest/gtest.h>

namespace testsupport {

// Any button set not listed, OK-only included, offers just OK, so messageBox treats it as a box
// with no choice.
std::vector<int> answersOffered(int buttons) {
    using namespace forms;
    switch (buttonSetOf(buttons)) {
        case kOKCancel:
            return {kOK, kCancel};
        case kAbortRetryIgnore:
            return {kAbort, kRetry, kIgnore};
        case kYesNoCancel:
            return {kYes, kNo, kCancel};
        case kYesNo:
            return {kYes, kNo};
        case kRetryCancel:
            return {kRetry, kCancel};
        default:
            return {kOK};
    }
}

ScriptedDialogs::~ScriptedDialogs() {
    if (!messageAnswers_.empty())
        ADD_FAILURE() << messageAnswers_.size()
                      << " scripted message box answer(s) were never asked for";
    if (!inputAnswers_.empty())
        ADD_FAILURE() << inputAnswers_.size()
                      << " scripted input box answer(s) were never asked for";
}

ScriptedDialogs& ScriptedDialogs::answerMessage(int answer) {
    messageAnswers_.push_back(answer);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerInput(std::string text) {
    inputAnswers_.emplace_back(std::move(text));
    return *this;
}

ScriptedDialogs& ScriptedDialogs::cancelInput() {
    // nullopt marks a cancel, and inputBox turns it into the empty string that a cancelled input
    // box returns.
    inputAnswers_.emplace_back(std::nullopt);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::scriptOkOnlyBoxes() {
    okOnlyScripted_ = true;
    return *this;
}

ScriptedDialogs& ScriptedDialogs::whileMessageShown(
    std::function<void(const std::string& prompt)> action) {
    whileShown_ = std::move(action);
    return *this;
}

std::vector<std::string> ScriptedDialogs::messagePrompts() const {
    std::vector<std::string> prompts;
    for (const auto& m : messages_) prompts.push_back(m.prompt);
    return prompts;
}

int ScriptedDialogs::messageBox(const std::string& prompt, int buttons, const std::string& title) {
    const std::vector<int> offered = answersOffered(buttons);
    // What a user who cannot answer would end with: Cancel where offered, else the last button.
    const int fallback = std::find(offered.begin(), offered.end(), forms::kCancel) != offered.end()
                             ? forms::kCancel
                             : offered.back();
    int answer = fallback;
    // An OK-only box takes nothing from the queue, so scripts list only the boxes that offer a
    // choice. A Yes/No box that follows an OK notice still gets the first queued answer.
    if (offered.size() == 1 && !okOnlyScripted_) {
        answer = forms::kOK;
    } else if (messageAnswers_.empty()) {
        ADD_FAILURE() << "message box without a scripted answer: \"" << prompt << "\" (buttons "
                      << buttons << ", title \"" << title << "\")";
    } else {
        const int scripted = messageAnswers_.front();
        messageAnswers_.pop_front();
        // An answer the box does not offer is still popped, so later boxes keep their place in the
        // script, and this box gets the fallback, for example kNo for a Yes/No box.
        if (std::find(offered.begin(), offered.end(), scripted) == offered.end())
            ADD_FAILURE() << "scripted answer " << scripted << " is not offered by message box \""
                          << prompt << "\" (buttons " << buttons << ")";
        else
            answer = scripted;
    }
    messages_.push_back({prompt, buttons, title, answer});
    // The box is already in messages_ when the action runs, so a box the action opens is recorded
    // after it.
    if (whileShown_) whileShown_(prompt);
    return answer;
}

std::string ScriptedDialogs::inputBox(const std::string& prompt, const std::string& title,
                                      const std::string& defaultText) {
    std::string answer;
    // With nothing queued, the box answers the empty string, the same as a cancelled one.
    if (inputAnswers_.empty()) {
        ADD_FAILURE() << "input box without a scripted answer: \"" << prompt << "\" (title \""
                      << title << "\")";
    } else {
        answer = inputAnswers_.front().value_or(std::string());
        inputAnswers_.pop_front();
    }
    inputs_.push_back({prompt, title, defaultText, answer});
    return answer;
}

}  // namespace testsupport
