/*
 * Asks the player to confirm a privacy action, carries it out and reports the end. Flipping a
 * profile flag is described by a constant Change, picked from the current profile both for the
 * row's title and for the question. On a yes, a flag change or a deletion puts up a loader and
 * locks the screens, and each path that ends the wait goes through endWaiting. The data request
 * only opens a mail.
 */
#include "app/ui/settings/privacy_dialogs.h"

#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/outside_links.h"
#include "app/screens/blocking_screen.h"
#include "app/screens/dialogs/dialog_data.h"
#include "app/screens/screens_manager.h"
#include "app/texts.h"
#include "online/backend/backend_result.h"

namespace zentiq::PrivacyDialogs {
namespace {

using namespace Texts::PolicyContents;
using ButtonColor::Green;
using ButtonColor::Red;

constexpr double changeSeconds = 3;
constexpr double deleteDelay = 2;
// Counts from the confirmation, not from the request: with deleteDelay at 2, the reply has about
// 13 seconds left.
constexpr double deleteTimeout = 15;

struct Question {
    const char* title;
    const char* message;
    const char* yes;
    const char* no;
    /// The other button gets the other of red and green.
    ButtonColor yesColor;
};

/// One way of flipping a flag of the profile.
struct Change {
    Question question;
    const char* successText;
    void (AppManager::*apply)(int);
    int status;
};

constexpr Change hideData{{hideTitle, hideInfoText, hideYesBtn, hideNoBtn, Red},
                          hideSuccessText,
                          &AppManager::updateHideMeStatus,
                          Status::YES};
constexpr Change showData{{showTitle, showInfoText, showYesBtn, hideNoBtn, Green},
                          showSuccessText,
                          &AppManager::updateHideMeStatus,
                          Status::NO};
constexpr Change giveConsent{{consentTurnONTitle, consentTurnONInfoText, consentStatusTurnONBtn, hideNoBtn, Green},
                             consetONSuccessText,
                             &AppManager::updateConsentStatus,
                             Status::YES};
constexpr Change withdrawConsent{{consentTurnOFFTitle, consentTurnOFFInfoText, consentStatusTurnOFFBtn, hideNoBtn, Red},
                                 consetOFFSuccessText,
                                 &AppManager::updateConsentStatus,
                                 Status::NO};

// A hideMe above zero means the data is hidden now, so showing it is what can be offered; zero or
// less offers hiding.
const Change& visibilityChange() {
    return profile().hideMe > 0 ? showData : hideData;
}

const Change& consentChange() {
    return profile().adConsent > 0 ? withdrawConsent : giveConsent;
}

// Only the first button has an action of its own: onConfirm runs with the app as owner, while the
// second gets an empty callback. A red yes gets a green no, and a yes of another colour a red no.
void ask(const Question& question, std::function<void()> onConfirm) {
    pushScreen(ScreenType::ChoiceDialogSmallTwoBtns,
               ChoiceDialogSmallTwoBtnsData{.title = question.title,
                                            .message = question.message,
                                            .buttonTexts = {question.yes, question.no},
                                            .buttonColors = {question.yesColor, question.yesColor == Red ? Green : Red},
                                            .buttonCallbacks = {{&app(), std::move(onConfirm)}, {}}});
}

void lockScreens(bool locked) {
    if (ScreensManager* screens = ScreensManager::tryInstance())
        screens->isScreenLocked = locked;
}

// The loader goes up before the question is taken away, and the lock is set last. endWaiting lifts
// the lock first and then removes the loader, so each call here needs one there.
void beginWaiting() {
    pushScreen(ScreenType::Loader, LoaderData{});
    popScreen(ScreenType::ChoiceDialogSmallTwoBtns);
    lockScreens(true);
}

void endWaiting() {
    lockScreens(false);
    popScreen(ScreenType::Loader);
}

// Ends the wait itself, so callers need not call endWaiting first.
void showResult(const char* title, const char* message) {
    endWaiting();
    pushScreen(ScreenType::ChoiceDialogSmallTwoBtns,
               ChoiceDialogSmallTwoBtnsData{.title = title,
                                            .message = message,
                                            .buttonTexts = {Texts::ButtonsTexts::ok},
                                            .buttonColors = {Green},
                                            .buttonCallbacks = {Callback<>{}}});
}

// The change is copied into both lambdas, so the action asked about is the one carried out, even
// if the profile has moved on since. For hideData the last call comes to
// app().updateHideMeStatus(Status::YES).
void offer(const Change& change, Callback<> onChanged) {
    ask(change.question, [change, onChanged = std::move(onChanged)] {
        beginWaiting();
        // Set first, so that a failing save cannot leave the screens locked.
        app().after(changeSeconds, [change, onChanged] {
            onChanged();
            showResult(change.question.title, change.successText);
        });
        (app().*change.apply)(change.status);
    });
}

void onRequestConfirmation() {
    OutsideLinks::open(OutsideLinks::supportMail(requestMailSubject,
                                                 fmt::format("{} team,\n\t {}", Constants::AppName, requestMailText)));
}

// Serves both the timeout and a bad reply; either branch ends the wait.
void showDeleteFailure() {
    // Once the request has gone out, it may have been carried out: the block stays and tells the rest.
    if (BlockingScreen::isDue())
        return endWaiting();
    showResult(deleteTitle, Texts::noInternetMsg);
}

void accountDeleteCallback(const BackendResult& result) {
    // A result that holds no VESKResponse gives null here and counts as a failure, like a status
    // other than Success.
    const auto* reply = result.as<VESKResponse>();
    if (!reply || reply->status != Constants::Success)
        return showDeleteFailure();
    endWaiting();
    if (ScreensManager* screens = ScreensManager::tryInstance())
        screens->showGameBlockScreen();
}

void onDeleteConfirmation() {
    beginWaiting();
    // The timer starts here, before the request is sent, and its handle travels inside onReply so
    // that the reply can cancel it.
    const auto onReply = [timeout = app().after(deleteTimeout, showDeleteFailure)](int, const BackendResult& result) {
        timeout.cancel();
        accountDeleteCallback(result);
    };
    app().after(deleteDelay, [onReply] { app().removeMyData({&app(), onReply}); });
}

} // namespace

std::string_view hideRowTitle() {
    return visibilityChange().question.title;
}

std::string_view consentRowTitle() {
    return consentChange().question.title;
}

void askToRequestData() {
    ask({requestTitle, requestInfoText, requestYesBtn, requestNoBtn, Red}, onRequestConfirmation);
}

void askToDeleteData() {
    ask({deleteTitle, deleteInfoText, deleteYesBtn, deleteNoBtn, Red}, onDeleteConfirmation);
}

void askToHideOrShowData(Callback<> onChanged) {
    offer(visibilityChange(), std::move(onChanged));
}

void askToSwitchConsent(Callback<> onChanged) {
    offer(consentChange(), std::move(onChanged));
}

} // namespace zentiq::PrivacyDialogs
