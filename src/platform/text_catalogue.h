#pragma once
// Every text id of the app with its English text (the //% lines) and a note for translators (the //:
// lines): lupdate reads them from here into each message's source and note in translations/*.ts.
// The code and QML name the ids alone; the translations test checks that this list holds exactly
// the ids they use.
#include <QtGlobal>

namespace md {

inline constexpr const char* kTextIds[] = {
    //: The app's name and version, at the foot of the account menu and the settings screen. %1 is the version number,
    //: filled in from the build (for example 1.0.0); the server's version is looked for in this text.
    //% "Matchday %1"
    QT_TRID_NOOP("Version"),
    //: Notice for a server failure or a status code that has no text of its own.
    //% "The server is busy right now. Please try again in a moment."
    QT_TRID_NOOP("ServerFull"),
    //: Notice when a request could not reach the server (no network, timeout, refused connection).
    //% "No connection to the server. Check your network and try again."
    QT_TRID_NOOP("Disconnect"),
    //: Notice for status code 01: log-in refused.
    //% "Wrong account name or password."
    QT_TRID_NOOP("TKMK"),
    //: Notice for status code 02: the registration was refused.
    //% "Registration failed. Please check your details."
    QT_TRID_NOOP("RegisterFail"),
    //: Notice for status code 03 and for a user name the log-in form refuses.
    //% "This user name is not valid or already taken."
    QT_TRID_NOOP("UsernameFail"),
    //: Notice for status code 04: the password was refused.
    //% "The password is not valid."
    QT_TRID_NOOP("PasswordFail"),
    //: Notice for status code 05: the e-mail address was refused.
    //% "The e-mail address is not valid."
    QT_TRID_NOOP("EmaildFail"),
    //: Notice for status code 06: the Facebook log-in was refused.
    //% "Facebook log-in failed."
    QT_TRID_NOOP("LoginFbError"),
    //: Notice for status code 07: a form's fields were refused.
    //% "Some of the information you entered is not valid."
    QT_TRID_NOOP("ValidateError"),
    //: Notice for status code 08: the text sent (feedback, chat) was refused.
    //% "The content is not valid."
    QT_TRID_NOOP("ContentFail"),
    //: Notice for status code 09: user name or password refused.
    //% "User name or password is invalid."
    QT_TRID_NOOP("UorPInvalid"),
    //: Notice for status code 13: the account details were refused.
    //% "The account information is invalid."
    QT_TRID_NOOP("InfoInvalid"),
    //: Notice for status code 14: the gender sent from the profile was refused.
    //% "The gender is invalid."
    QT_TRID_NOOP("GenderInvalid"),
    //: Notice for status code 15: the phone number sent from the profile was refused.
    //% "The phone number is invalid."
    QT_TRID_NOOP("PhoneInvalid"),
    //: Notice for status code 16: the date of birth sent from the profile was refused.
    //% "The date of birth is invalid."
    QT_TRID_NOOP("DateOfBirth"),
    //: Notice for status code 21: the account is banned; the user is logged out.
    //% "This account has been banned."
    QT_TRID_NOOP("BanUser"),
    //: Log-in prompt over a feature that needs an account (its button: LoginHome).
    //% "Please log in to use this feature."
    QT_TRID_NOOP("NeedLogin"),
    //: Button of the log-in prompt and the bar's account tab while logged out: opens the log-in screen.
    //% "Log in"
    QT_TRID_NOOP("LoginHome"),
    //: Question of the quit prompt, asked by the back key on the home screen.
    //% "Do you want to quit Matchday?"
    QT_TRID_NOOP("Quit"),
    //: Button of the quit prompt that ends the app.
    //% "Quit"
    QT_TRID_NOOP("Exit"),
    //: Prompt when the server offers a newer version of the app (its button: update).
    //% "A new version of Matchday is available. Update now?"
    QT_TRID_NOOP("updateversion"),
    //: Button of the update prompt: opens the download link.
    //% "Update"
    QT_TRID_NOOP("update"),
    //: Question before a paid tip is unlocked. {0} is the tip's price in coins, digits grouped (15,000).
    //% "Unlock this tip for {0} coins?"
    QT_TRID_NOOP("ConfirmText"),
    //: Button that accepts: unlocks the tip in the payment question, closes the privacy policy.
    //% "Agree"
    QT_TRID_NOOP("Agree"),
    //: Notice when the balance is below a tip's price.
    //% "You do not have enough coins for this tip."
    QT_TRID_NOOP("NotEnoughCoin"),
    //: Notice when the live feed or the chat room is for VIP members only.
    //% "This feature is for VIP members. Upgrade to VIP to open it."
    QT_TRID_NOOP("MuaVip"),
    //: Button that closes a question or dialog without doing anything.
    //% "Cancel"
    QT_TRID_NOOP("Cancel"),
    //: Button or icon that closes a panel or dialog.
    //% "Close"
    QT_TRID_NOOP("Close"),
    //: Button that closes a notice.
    //% "OK"
    QT_TRID_NOOP("OK"),
    //: Caption of the loading overlay while a request is out.
    //% "Loading…"
    QT_TRID_NOOP("Loading"),
    //: Tab of the bottom bar: the home list of tips. Short: the bar has six tabs on a 320 px wide phone.
    //% "Home"
    QT_TRID_NOOP("TabHome"),
    //: Tab of the bottom bar: today's tips. Short: six tabs share the bar.
    //% "Today"
    QT_TRID_NOOP("TabToday"),
    //: Tab of the bottom bar, and the spoken name of a super tip without a title. Short: six tabs share the bar.
    //% "Super tips"
    QT_TRID_NOOP("TabTips"),
    //: Tab of the bottom bar: the live feed. Short: six tabs share the bar.
    //% "Live"
    QT_TRID_NOOP("TabLive"),
    //: Tab of the bottom bar: the chat room. Short: six tabs share the bar.
    //% "Chat"
    QT_TRID_NOOP("TabChat"),
    //: Tab of the bottom bar: the account menu. Short: six tabs share the bar.
    //% "Account"
    QT_TRID_NOOP("TabMenu"),
    //: The bottom bar's shorter caption for the home list of tips, drawn instead of the full one where its tab is too narrow for the full one (six tabs on a narrow phone). Screen readers still say the full caption. At most about 7 letters; the same as the full caption when that is short enough.
    //% "Home"
    QT_TRID_NOOP("TabHomeShort"),
    //: The bottom bar's shorter caption for today's tips, where its tab is too narrow for the full one. At most about 7 letters.
    //% "Today"
    QT_TRID_NOOP("TabTodayShort"),
    //: The bottom bar's shorter caption for the super tips, where its tab is too narrow for the full one. At most about 7 letters.
    //% "Tips"
    QT_TRID_NOOP("TabTipsShort"),
    //: The bottom bar's shorter caption for the live feed, where its tab is too narrow for the full one. At most about 7 letters.
    //% "Live"
    QT_TRID_NOOP("TabLiveShort"),
    //: The bottom bar's shorter caption for the chat room, where its tab is too narrow for the full one. At most about 7 letters.
    //% "Chat"
    QT_TRID_NOOP("TabChatShort"),
    //: The bottom bar's shorter caption for the account menu, where its tab is too narrow for the full one. At most about 7 letters.
    //% "Account"
    QT_TRID_NOOP("TabMenuShort"),
    //: Heading of the home screen's list of tips.
    //% "Upcoming tips"
    QT_TRID_NOOP("HomeTitle"),
    //: Home screen when the server's list holds no tip.
    //% "No tips yet. Check back soon."
    QT_TRID_NOOP("HomeEmpty"),
    //: Button of a free tip in the lists, in capitals like See; at most about 6 characters.
    //% "FREE"
    QT_TRID_NOOP("Free"),
    //: Button of an unlocked tip in the lists: opens its detail. In capitals; at most about 6 characters.
    //% "VIEW"
    QT_TRID_NOOP("See"),
    //: Unit after a number of coins (the bar's balance, a tip's price).
    //% "coins"
    QT_TRID_NOOP("CoinUnit"),
    //: Heading of the log-in form.
    //% "Welcome back"
    QT_TRID_NOOP("LoginTitle"),
    //: Line under the log-in form's heading.
    //% "Log in to unlock tips and chat"
    QT_TRID_NOOP("LoginSubtitle"),
    //: Heading of the registration form.
    //% "Create an account"
    QT_TRID_NOOP("RegisterTitle"),
    //: Placeholder of the user name field (log-in and registration).
    //% "User name"
    QT_TRID_NOOP("UserName"),
    //: Placeholder of the password field.
    //% "Password"
    QT_TRID_NOOP("Password"),
    //: Placeholder of the registration's second password field.
    //% "Repeat password"
    QT_TRID_NOOP("RePassword"),
    //: Placeholder and label of the e-mail field (registration, profile).
    //% "E-mail"
    QT_TRID_NOOP("Email"),
    //: Toggle of the log-in form: keep the password in the device's keystore.
    //% "Remember me"
    QT_TRID_NOOP("RememberMe"),
    //: Button that sends the log-in form.
    //% "Log in"
    QT_TRID_NOOP("Login"),
    //: Button that logs in with a Facebook account.
    //% "Continue with Facebook"
    QT_TRID_NOOP("LoginFacebook"),
    //: Button that sends the registration form.
    //% "Register"
    QT_TRID_NOOP("Register"),
    //: Link under the log-in form that opens the registration form.
    //% "No account yet? Register"
    QT_TRID_NOOP("NoAccount"),
    //: Link under the registration form that goes back to the log-in form.
    //% "I already have an account"
    QT_TRID_NOOP("BackToLogin"),
    //: Start of the registration's consent line; the link PolicyLink follows it ("I accept the" + "privacy policy").
    //% "I accept the"
    QT_TRID_NOOP("AcceptPolicy"),
    //: Link at the end of the consent line (after AcceptPolicy): opens the privacy policy.
    //% "privacy policy"
    QT_TRID_NOOP("PolicyLink"),
    //: Heading of the privacy policy panel.
    //% "Privacy policy"
    QT_TRID_NOOP("PolicyTitle"),
    //: Heading of the settings screen and its entry in the account menu.
    //% "Settings"
    QT_TRID_NOOP("Settings"),
    //: Heading of the language choice in the settings.
    //% "Language"
    QT_TRID_NOOP("Language"),
    //: The English language, as a choice in the settings.
    //% "English"
    QT_TRID_NOOP("English"),
    //: The Vietnamese language, as a choice in the settings.
    //% "Vietnamese"
    QT_TRID_NOOP("Vietnamese"),
    //: Spoken name of the back arrow in a screen's header.
    //% "Back"
    QT_TRID_NOOP("Back"),
    //: Heading of a tip's prediction in the tip detail.
    //% "Prediction"
    QT_TRID_NOOP("Prediction"),
    //: Heading of a tip's correct-score prediction in the tip detail.
    //% "Correct score"
    QT_TRID_NOOP("CorrectScore"),
    //: Heading of a tip's written analysis in the tip detail.
    //% "Analysis"
    QT_TRID_NOOP("Analysis"),
    //: Heading of the popup that shows the daily coin bonus after a log-in.
    //% "Your daily gift has arrived!"
    QT_TRID_NOOP("DailyGift"),
    //: Account menu while logged out, above the log-in button.
    //% "Log in to see your coins, history and VIP status."
    QT_TRID_NOOP("Guest"),
    //: Label of the coin balance (account menu, coin history, bottom bar).
    //% "Balance"
    QT_TRID_NOOP("Balance"),
    //: Label before the date the account's VIP membership ends.
    //% "VIP until"
    QT_TRID_NOOP("VipUntil"),
    //: Entry of the account menu that logs out.
    //% "Log out"
    QT_TRID_NOOP("LogOut"),
    //: Entry of the account menu and heading of the profile screen.
    //% "Profile"
    QT_TRID_NOOP("Profile"),
    //: Entry of the account menu and heading of the feedback screen.
    //% "Feedback"
    QT_TRID_NOOP("Feedback"),
    //: Entry of the account menu and heading of the questions screen (frequently asked questions).
    //% "FAQ"
    QT_TRID_NOOP("FAQ"),
    //: Entry of the account menu and heading of the coin history screen.
    //% "Coin history"
    QT_TRID_NOOP("History"),
    //: Entry of the account menu that opens the service's Facebook page.
    //% "Fan page"
    QT_TRID_NOOP("FanPage"),
    //: Entry that calls the service's phone line.
    //% "Hotline"
    QT_TRID_NOOP("Hotline"),
    //: Heading of the support screen.
    //% "Support"
    QT_TRID_NOOP("Support"),
    //: Explanation in the Facebook log-in dialog of the desktop, above the token field.
    //% "Paste the access token of your Facebook account to log in."
    QT_TRID_NOOP("SocialTokenHint"),
    //: Placeholder of the access token field in the Facebook log-in dialog.
    //% "Access token"
    QT_TRID_NOOP("SocialToken"),
    //: Heading of the contact entries (account menu, questions screen).
    //% "Contact us"
    QT_TRID_NOOP("ContactUs"),
    //: Entry that opens a chat with the service on Zalo (a messaging app; keep the name).
    //% "Chat on Zalo"
    QT_TRID_NOOP("ChatZalo"),
    //: Entry that opens a chat with the service on Messenger (keep the name).
    //% "Chat on Messenger"
    QT_TRID_NOOP("ChatMessenger"),
    //: Entry that writes an e-mail to the service.
    //% "Send an e-mail"
    QT_TRID_NOOP("SendEmail"),
    //: Line under the questions screen's heading.
    //% "Answers to the questions we hear most often."
    QT_TRID_NOOP("FAQIntro"),
    //: Questions screen when the server lists no question.
    //% "There are no questions here yet."
    QT_TRID_NOOP("FAQEmpty"),
    //: Heading of the contact entries under the questions.
    //% "Still need help?"
    QT_TRID_NOOP("FAQMoreHelp"),
    //: Line under the feedback screen's heading.
    //% "Tell us what you think of Matchday. We reply by e-mail."
    QT_TRID_NOOP("FeedbackIntro"),
    //: Placeholder of the feedback's e-mail field (where the reply goes).
    //% "Reply e-mail"
    QT_TRID_NOOP("FeedbackEmail"),
    //: Placeholder of the feedback's message field.
    //% "Your message"
    QT_TRID_NOOP("FeedbackMessage"),
    //: Button that sends a form or a chat message.
    //% "Send"
    QT_TRID_NOOP("Send"),
    //: Line under the support screen's heading.
    //% "Choose how you would like to reach us."
    QT_TRID_NOOP("SupportIntro"),
    //: Entry of the support screen that writes an e-mail.
    //% "Support e-mail"
    QT_TRID_NOOP("SupportEmail"),
    //: Button beside a profile field that makes it editable.
    //% "Edit"
    QT_TRID_NOOP("Edit"),
    //: Button that sends the edited profile field.
    //% "Save"
    QT_TRID_NOOP("Save"),
    //: Label of the profile's gender field.
    //% "Gender"
    QT_TRID_NOOP("Gender"),
    //: Choice of the profile's gender field.
    //% "Male"
    QT_TRID_NOOP("GenderMale"),
    //: Choice of the profile's gender field.
    //% "Female"
    QT_TRID_NOOP("GenderFemale"),
    //: Label of the profile's phone number field.
    //% "Phone number"
    QT_TRID_NOOP("Phone"),
    //: Label before the account's number (profile, account menu, coin history). Short: it stands before a number.
    //% "ID"
    QT_TRID_NOOP("AccountId"),
    //: Tab of the history screen: coin credits and debits.
    //% "Coins"
    QT_TRID_NOOP("CoinHistory"),
    //: Tab of the history screen: in-app purchases.
    //% "Payments"
    QT_TRID_NOOP("PaymentHistory"),
    //: Label before the page number of the history list.
    //% "Page"
    QT_TRID_NOOP("Page"),
    //: History screen when the page holds no entry.
    //% "Nothing here yet."
    QT_TRID_NOOP("HistoryEmpty"),
    //: Heading of a history entry's reason column.
    //% "Details"
    QT_TRID_NOOP("Details"),
    //: Heading of the chat room.
    //% "Community chat room"
    QT_TRID_NOOP("ChatTitle"),
    //: Placeholder of the chat room's message field.
    //% "Write a message…"
    QT_TRID_NOOP("ChatHint"),
    //: Chat room when the list holds no message.
    //% "No messages yet. Say hello!"
    QT_TRID_NOOP("ChatEmpty"),
    //: Heading of the live feed.
    //% "Live predictions and results"
    QT_TRID_NOOP("LiveTitle"),
    //: Live feed when the list holds no entry.
    //% "No live predictions right now."
    QT_TRID_NOOP("LiveEmpty"),
    //: Spoken name of a chat message's like button.
    //% "Like"
    QT_TRID_NOOP("ChatLike"),
    //: Badge beside the name of a staff member in the chat room. Short.
    //% "Admin"
    QT_TRID_NOOP("ChatAdmin"),
    //: Label of the profile's date of birth field.
    //% "Date of birth"
    QT_TRID_NOOP("BirthDate"),
    //: Heading of today's tips.
    //% "Today's tips"
    QT_TRID_NOOP("TodayTitle"),
    //: Toggle of today's tips: ordered by league.
    //% "By league"
    QT_TRID_NOOP("ByLeague"),
    //: Toggle of today's tips: ordered by kick-off time.
    //% "By time"
    QT_TRID_NOOP("ByTime"),
    //: Today's tips when the server's list holds no tip.
    //% "No tips for today yet. Check back soon."
    QT_TRID_NOOP("TodayEmpty"),
    //: Spoken state of a league group of today's tips whose rows show.
    //% "Expanded"
    QT_TRID_NOOP("GroupExpanded"),
    //: Spoken state of a league group of today's tips whose rows are folded away.
    //% "Collapsed"
    QT_TRID_NOOP("GroupCollapsed"),
    //: Line under the super tips' heading.
    //% "Hand-picked tips from our experts"
    QT_TRID_NOOP("SuperTipsIntro"),
    //: Super tips screen when the server's list holds none.
    //% "There are no super tips right now."
    QT_TRID_NOOP("SuperTipsEmpty"),
    //: Badge of a super tip pinned to the top of the list. Short.
    //% "Pinned"
    QT_TRID_NOOP("Pinned"),
    //: Notice when the server's answer cannot be read as the app expects.
    //% "The server sent an answer the app could not read. Please try again."
    QT_TRID_NOOP("Unreadable"),
    //: Notice when the server no longer accepts the log-in (HTTP 401); the user is logged out.
    //% "Your session has expired. Please log in again."
    QT_TRID_NOOP("SessionExpired"),
    //: Home screen when its list could not be loaded (its button: TryAgain).
    //% "The tips could not be loaded."
    QT_TRID_NOOP("HomeFailed"),
    //: Button that leaves a screen that could not load for the home screen.
    //% "Back to home"
    QT_TRID_NOOP("BackToHome"),
    //: Button that asks for a list again after it failed.
    //% "Try again"
    QT_TRID_NOOP("TryAgain"),
    //: Notice after a log-in with Remember me when the device has no keystore for the password.
    //% "This device cannot keep your password safely, so it will not be remembered. You will need to enter it next time."
    QT_TRID_NOOP("KeystoreUnavailable"),
    //: Notice when the live feed or chat room cannot connect within its time.
    //% "Could not connect to the live service. Please try again later."
    QT_TRID_NOOP("SocketFailed"),
    //: Second line of the payment question. {0} is the user's balance in coins, digits grouped.
    //% "Your balance: {0} coins"
    QT_TRID_NOOP("YourBalance"),
    //: Notice after a paid tip was unlocked. {0} is the new balance in coins, digits grouped.
    //% "Tip unlocked. Your balance is now {0} coins."
    QT_TRID_NOOP("BalanceNow"),
    //: Spoken name of the history's first-page button.
    //% "First page"
    QT_TRID_NOOP("PageFirst"),
    //: Spoken name of the history's previous-page button.
    //% "Previous page"
    QT_TRID_NOOP("PagePrevious"),
    //: Spoken name of the history's next-page button.
    //% "Next page"
    QT_TRID_NOOP("PageNext"),
    //: Spoken name of the history's last-page button.
    //% "Last page"
    QT_TRID_NOOP("PageLast"),
    //: Notice when the server's link to another page of the history cannot be used.
    //% "This page of the history cannot be opened. Please try again later."
    QT_TRID_NOOP("PageLinkUnusable"),
    //: Live feed when it could not load (its buttons: TryAgain, BackToHome).
    //% "The live feed is not available right now."
    QT_TRID_NOOP("LiveUnavailable"),
    //: Chat room when it could not load (its buttons: TryAgain, BackToHome).
    //% "The chat room is not available right now."
    QT_TRID_NOOP("ChatUnavailable"),
    //: Status line over a list while a newer one is asked for.
    //% "Updating…"
    QT_TRID_NOOP("ListUpdating"),
    //: Status line over a list kept on the device while offline. {0} is the time it was last updated.
    //% "Offline · updated {0}"
    QT_TRID_NOOP("ListOffline"),
    //: Line of a tip detail shown from the device's copy while offline.
    //% "Saved on this device"
    QT_TRID_NOOP("SavedOnDevice"),
    //: Summary line of the live feed. {0} is the number of entries counted, {1} won, {2} lost and {3} drawn among them.
    //% "Last {0}: {1} won · {2} lost · {3} draw"
    QT_TRID_NOOP("LiveRecord"),
    //: Text of a kick-off reminder notification. {0} is the match (home team and guest team), {1} the kick-off time.
    //% "{0} · kick-off at {1}"
    QT_TRID_NOOP("ReminderBody"),
    //: Heading of the kick-off reminder choice in the settings.
    //% "Kick-off reminders"
    QT_TRID_NOOP("Reminders"),
    //: Choice of the kick-off reminders: none.
    //% "Off"
    QT_TRID_NOOP("ReminderOff"),
    //: Choice of the kick-off reminders: 15 minutes before kick-off.
    //% "15 minutes before"
    QT_TRID_NOOP("Reminder15"),
    //: Choice of the kick-off reminders: 1 hour before kick-off.
    //% "1 hour before"
    QT_TRID_NOOP("Reminder60"),
    //: Line under the kick-off reminder choice.
    //% "A notification before each match you unlocked"
    QT_TRID_NOOP("ReminderHint"),
    //: Badge of a VIP account (account menu, profile, coin history). Short: a small badge, usually kept as VIP.
    //% "VIP"
    QT_TRID_NOOP("VipBadge"),
    //: Between the two teams' names in the tip detail (home VS guest). Short, usually kept as VS.
    //% "VS"
    QT_TRID_NOOP("Versus"),
    //: Toast, once a run, when the device has no room left to keep the lists and changes.
    //% "This device is out of storage space, so the latest lists and changes could not be saved on it."
    QT_TRID_NOOP("NoRoomOnDevice"),
    //: Notice when the server's TLS certificate is refused (untrusted, expired, wrong host).
    //% "The server's certificate is not trusted, so the app did not connect. Someone may be listening in on this network: try another one."
    QT_TRID_NOOP("CertificateUntrusted"),
    //: Notice after a payment whose answer was lost: the server says the tip was not bought.
    //% "The payment did not go through. Nothing was charged."
    QT_TRID_NOOP("PaymentNotCharged"),
    //: Notice when the app is given a link it cannot open (not matchday://tip/ followed by a tip's number). Keep matchday://tip/ as it stands.
    //% "This link opens nothing in Matchday. A tip's link is matchday://tip/ followed by the tip's number."
    QT_TRID_NOOP("LinkRefused"),
    //: Question before a tip opened from a link is unlocked, when the app does not know its price (the server charges the tip's own price).
    //% "This tip is locked. Unlock it for its price in coins?"
    QT_TRID_NOOP("ConfirmTextNoPrice"),
    //: Heading of the settings screen's section that chooses light or dark colours.
    //% "Appearance"
    QT_TRID_NOOP("SettingAppearance"),
    //: Choice of the appearance: follow the light or dark setting of the phone or desktop.
    //% "As the system"
    QT_TRID_NOOP("AppearanceSystem"),
    //: Choice of the appearance: light colours. Short: a button of three side by side.
    //% "Light"
    QT_TRID_NOOP("AppearanceLight"),
    //: Choice of the appearance: dark colours. Short: a button of three side by side.
    //% "Dark"
    QT_TRID_NOOP("AppearanceDark"),
    //: Entry of the account menu that opens the page about the app (version, licence, libraries).
    //% "About Matchday"
    QT_TRID_NOOP("MenuAbout"),
    //: Heading of the page about the app. Short: it is a screen's title.
    //% "About"
    QT_TRID_NOOP("AboutTitle"),
    //: Line under the app's name on the About page. {0} is the version number, filled in from the build (for example 1.0.0).
    //% "Version {0}"
    QT_TRID_NOOP("AboutVersion"),
    //: The licence line of the About page. MIT is the licence's name and stays as it is.
    //% "Matchday is free software under the MIT licence. Copyright © The Matchday developers."
    QT_TRID_NOOP("AboutLicence"),
    //: Heading over the list of libraries the app is built with (names and licences) on the About page.
    //% "Built with"
    QT_TRID_NOOP("AboutLibraries"),
};

}  // namespace md
