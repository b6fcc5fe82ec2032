<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="en_GB">
<context>
    <name></name>
    <message id="Version">
        <source>Matchday %1</source>
        <extracomment>The app&apos;s name and version, at the foot of the account menu and the settings screen. %1 is the version number, filled in from the build (for example 1.0.0); the server&apos;s version is looked for in this text.</extracomment>
        <translation>Matchday %1</translation>
    </message>
    <message id="ServerFull">
        <source>The server is busy right now. Please try again in a moment.</source>
        <extracomment>Notice for a server failure or a status code that has no text of its own.</extracomment>
        <translation>The server is busy right now. Please try again in a moment.</translation>
    </message>
    <message id="Disconnect">
        <source>No connection to the server. Check your network and try again.</source>
        <extracomment>Notice when a request could not reach the server (no network, timeout, refused connection).</extracomment>
        <translation>No connection to the server. Check your network and try again.</translation>
    </message>
    <message id="TKMK">
        <source>Wrong account name or password.</source>
        <extracomment>Notice for status code 01: log-in refused.</extracomment>
        <translation>Wrong account name or password.</translation>
    </message>
    <message id="RegisterFail">
        <source>Registration failed. Please check your details.</source>
        <extracomment>Notice for status code 02: the registration was refused.</extracomment>
        <translation>Registration failed. Please check your details.</translation>
    </message>
    <message id="UsernameFail">
        <source>This user name is not valid or already taken.</source>
        <extracomment>Notice for status code 03 and for a user name the log-in form refuses.</extracomment>
        <translation>This user name is not valid or already taken.</translation>
    </message>
    <message id="PasswordFail">
        <source>The password is not valid.</source>
        <extracomment>Notice for status code 04: the password was refused.</extracomment>
        <translation>The password is not valid.</translation>
    </message>
    <message id="EmaildFail">
        <source>The e-mail address is not valid.</source>
        <extracomment>Notice for status code 05: the e-mail address was refused.</extracomment>
        <translation>The e-mail address is not valid.</translation>
    </message>
    <message id="LoginFbError">
        <source>Facebook log-in failed.</source>
        <extracomment>Notice for status code 06: the Facebook log-in was refused.</extracomment>
        <translation>Facebook log-in failed.</translation>
    </message>
    <message id="ValidateError">
        <source>Some of the information you entered is not valid.</source>
        <extracomment>Notice for status code 07: a form&apos;s fields were refused.</extracomment>
        <translation>Some of the information you entered is not valid.</translation>
    </message>
    <message id="ContentFail">
        <source>The content is not valid.</source>
        <extracomment>Notice for status code 08: the text sent (feedback, chat) was refused.</extracomment>
        <translation>The content is not valid.</translation>
    </message>
    <message id="UorPInvalid">
        <source>User name or password is invalid.</source>
        <extracomment>Notice for status code 09: user name or password refused.</extracomment>
        <translation>User name or password is invalid.</translation>
    </message>
    <message id="InfoInvalid">
        <source>The account information is invalid.</source>
        <extracomment>Notice for status code 13: the account details were refused.</extracomment>
        <translation>The account information is invalid.</translation>
    </message>
    <message id="GenderInvalid">
        <source>The gender is invalid.</source>
        <extracomment>Notice for status code 14: the gender sent from the profile was refused.</extracomment>
        <translation>The gender is invalid.</translation>
    </message>
    <message id="PhoneInvalid">
        <source>The phone number is invalid.</source>
        <extracomment>Notice for status code 15: the phone number sent from the profile was refused.</extracomment>
        <translation>The phone number is invalid.</translation>
    </message>
    <message id="DateOfBirth">
        <source>The date of birth is invalid.</source>
        <extracomment>Notice for status code 16: the date of birth sent from the profile was refused.</extracomment>
        <translation>The date of birth is invalid.</translation>
    </message>
    <message id="BanUser">
        <source>This account has been banned.</source>
        <extracomment>Notice for status code 21: the account is banned; the user is logged out.</extracomment>
        <translation>This account has been banned.</translation>
    </message>
    <message id="NeedLogin">
        <source>Please log in to use this feature.</source>
        <extracomment>Log-in prompt over a feature that needs an account (its button: LoginHome).</extracomment>
        <translation>Please log in to use this feature.</translation>
    </message>
    <message id="LoginHome">
        <source>Log in</source>
        <extracomment>Button of the log-in prompt and the bar&apos;s account tab while logged out: opens the log-in screen.</extracomment>
        <translation>Log in</translation>
    </message>
    <message id="Quit">
        <source>Do you want to quit Matchday?</source>
        <extracomment>Question of the quit prompt, asked by the back key on the home screen.</extracomment>
        <translation>Do you want to quit Matchday?</translation>
    </message>
    <message id="Exit">
        <source>Quit</source>
        <extracomment>Button of the quit prompt that ends the app.</extracomment>
        <translation>Quit</translation>
    </message>
    <message id="updateversion">
        <source>A new version of Matchday is available. Update now?</source>
        <extracomment>Prompt when the server offers a newer version of the app (its button: update).</extracomment>
        <translation>A new version of Matchday is available. Update now?</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <extracomment>Button of the update prompt: opens the download link.</extracomment>
        <translation>Update</translation>
    </message>
    <message id="ConfirmText">
        <source>Unlock this tip for {0} coins?</source>
        <extracomment>Question before a paid tip is unlocked. {0} is the tip&apos;s price in coins, digits grouped (15,000).</extracomment>
        <translation>Unlock this tip for {0} coins?</translation>
    </message>
    <message id="Agree">
        <source>Agree</source>
        <extracomment>Button that accepts: unlocks the tip in the payment question, closes the privacy policy.</extracomment>
        <translation>Agree</translation>
    </message>
    <message id="NotEnoughCoin">
        <source>You do not have enough coins for this tip.</source>
        <extracomment>Notice when the balance is below a tip&apos;s price.</extracomment>
        <translation>You do not have enough coins for this tip.</translation>
    </message>
    <message id="MuaVip">
        <source>This feature is for VIP members. Upgrade to VIP to open it.</source>
        <extracomment>Notice when the live feed or the chat room is for VIP members only.</extracomment>
        <translation>This feature is for VIP members. Upgrade to VIP to open it.</translation>
    </message>
    <message id="Cancel">
        <source>Cancel</source>
        <extracomment>Button that closes a question or dialog without doing anything.</extracomment>
        <translation>Cancel</translation>
    </message>
    <message id="Close">
        <source>Close</source>
        <extracomment>Button or icon that closes a panel or dialog.</extracomment>
        <translation>Close</translation>
    </message>
    <message id="OK">
        <source>OK</source>
        <extracomment>Button that closes a notice.</extracomment>
        <translation>OK</translation>
    </message>
    <message id="Loading">
        <source>Loading…</source>
        <extracomment>Caption of the loading overlay while a request is out.</extracomment>
        <translation>Loading…</translation>
    </message>
    <message id="TabHome">
        <source>Home</source>
        <extracomment>Tab of the bottom bar: the home list of tips. Short: the bar has six tabs on a 320 px wide phone.</extracomment>
        <translation>Home</translation>
    </message>
    <message id="TabToday">
        <source>Today</source>
        <extracomment>Tab of the bottom bar: today&apos;s tips. Short: six tabs share the bar.</extracomment>
        <translation>Today</translation>
    </message>
    <message id="TabTips">
        <source>Super tips</source>
        <extracomment>Tab of the bottom bar, and the spoken name of a super tip without a title. Short: six tabs share the bar.</extracomment>
        <translation>Super tips</translation>
    </message>
    <message id="TabLive">
        <source>Live</source>
        <extracomment>Tab of the bottom bar: the live feed. Short: six tabs share the bar.</extracomment>
        <translation>Live</translation>
    </message>
    <message id="TabChat">
        <source>Chat</source>
        <extracomment>Tab of the bottom bar: the chat room. Short: six tabs share the bar.</extracomment>
        <translation>Chat</translation>
    </message>
    <message id="TabMenu">
        <source>Account</source>
        <extracomment>Tab of the bottom bar: the account menu. Short: six tabs share the bar.</extracomment>
        <translation>Account</translation>
    </message>
    <message id="TabHomeShort">
        <source>Home</source>
        <extracomment>The bottom bar&apos;s shorter caption for the home list of tips, drawn instead of the full one where its tab is too narrow for the full one (six tabs on a narrow phone). Screen readers still say the full caption. At most about 7 letters; the same as the full caption when that is short enough.</extracomment>
        <translation>Home</translation>
    </message>
    <message id="TabTodayShort">
        <source>Today</source>
        <extracomment>The bottom bar&apos;s shorter caption for today&apos;s tips, where its tab is too narrow for the full one. At most about 7 letters.</extracomment>
        <translation>Today</translation>
    </message>
    <message id="TabTipsShort">
        <source>Tips</source>
        <extracomment>The bottom bar&apos;s shorter caption for the super tips, where its tab is too narrow for the full one. At most about 7 letters.</extracomment>
        <translation>Tips</translation>
    </message>
    <message id="TabLiveShort">
        <source>Live</source>
        <extracomment>The bottom bar&apos;s shorter caption for the live feed, where its tab is too narrow for the full one. At most about 7 letters.</extracomment>
        <translation>Live</translation>
    </message>
    <message id="TabChatShort">
        <source>Chat</source>
        <extracomment>The bottom bar&apos;s shorter caption for the chat room, where its tab is too narrow for the full one. At most about 7 letters.</extracomment>
        <translation>Chat</translation>
    </message>
    <message id="TabMenuShort">
        <source>Account</source>
        <extracomment>The bottom bar&apos;s shorter caption for the account menu, where its tab is too narrow for the full one. At most about 7 letters.</extracomment>
        <translation>Account</translation>
    </message>
    <message id="HomeTitle">
        <source>Upcoming tips</source>
        <extracomment>Heading of the home screen&apos;s list of tips.</extracomment>
        <translation>Upcoming tips</translation>
    </message>
    <message id="HomeEmpty">
        <source>No tips yet. Check back soon.</source>
        <extracomment>Home screen when the server&apos;s list holds no tip.</extracomment>
        <translation>No tips yet. Check back soon.</translation>
    </message>
    <message id="Free">
        <source>FREE</source>
        <extracomment>Button of a free tip in the lists, in capitals like See; at most about 6 characters.</extracomment>
        <translation>FREE</translation>
    </message>
    <message id="See">
        <source>VIEW</source>
        <extracomment>Button of an unlocked tip in the lists: opens its detail. In capitals; at most about 6 characters.</extracomment>
        <translation>VIEW</translation>
    </message>
    <message id="CoinUnit">
        <source>coins</source>
        <extracomment>Unit after a number of coins (the bar&apos;s balance, a tip&apos;s price).</extracomment>
        <translation>coins</translation>
    </message>
    <message id="LoginTitle">
        <source>Welcome back</source>
        <extracomment>Heading of the log-in form.</extracomment>
        <translation>Welcome back</translation>
    </message>
    <message id="LoginSubtitle">
        <source>Log in to unlock tips and chat</source>
        <extracomment>Line under the log-in form&apos;s heading.</extracomment>
        <translation>Log in to unlock tips and chat</translation>
    </message>
    <message id="RegisterTitle">
        <source>Create an account</source>
        <extracomment>Heading of the registration form.</extracomment>
        <translation>Create an account</translation>
    </message>
    <message id="UserName">
        <source>User name</source>
        <extracomment>Placeholder of the user name field (log-in and registration).</extracomment>
        <translation>User name</translation>
    </message>
    <message id="Password">
        <source>Password</source>
        <extracomment>Placeholder of the password field.</extracomment>
        <translation>Password</translation>
    </message>
    <message id="RePassword">
        <source>Repeat password</source>
        <extracomment>Placeholder of the registration&apos;s second password field.</extracomment>
        <translation>Repeat password</translation>
    </message>
    <message id="Email">
        <source>E-mail</source>
        <extracomment>Placeholder and label of the e-mail field (registration, profile).</extracomment>
        <translation>E-mail</translation>
    </message>
    <message id="RememberMe">
        <source>Remember me</source>
        <extracomment>Toggle of the log-in form: keep the password in the device&apos;s keystore.</extracomment>
        <translation>Remember me</translation>
    </message>
    <message id="Login">
        <source>Log in</source>
        <extracomment>Button that sends the log-in form.</extracomment>
        <translation>Log in</translation>
    </message>
    <message id="LoginFacebook">
        <source>Continue with Facebook</source>
        <extracomment>Button that logs in with a Facebook account.</extracomment>
        <translation>Continue with Facebook</translation>
    </message>
    <message id="Register">
        <source>Register</source>
        <extracomment>Button that sends the registration form.</extracomment>
        <translation>Register</translation>
    </message>
    <message id="NoAccount">
        <source>No account yet? Register</source>
        <extracomment>Link under the log-in form that opens the registration form.</extracomment>
        <translation>No account yet? Register</translation>
    </message>
    <message id="BackToLogin">
        <source>I already have an account</source>
        <extracomment>Link under the registration form that goes back to the log-in form.</extracomment>
        <translation>I already have an account</translation>
    </message>
    <message id="AcceptPolicy">
        <source>I accept the</source>
        <extracomment>Start of the registration&apos;s consent line; the link PolicyLink follows it (&quot;I accept the&quot; + &quot;privacy policy&quot;).</extracomment>
        <translation>I accept the</translation>
    </message>
    <message id="PolicyLink">
        <source>privacy policy</source>
        <extracomment>Link at the end of the consent line (after AcceptPolicy): opens the privacy policy.</extracomment>
        <translation>privacy policy</translation>
    </message>
    <message id="PolicyTitle">
        <source>Privacy policy</source>
        <extracomment>Heading of the privacy policy panel.</extracomment>
        <translation>Privacy policy</translation>
    </message>
    <message id="Settings">
        <source>Settings</source>
        <extracomment>Heading of the settings screen and its entry in the account menu.</extracomment>
        <translation>Settings</translation>
    </message>
    <message id="Language">
        <source>Language</source>
        <extracomment>Heading of the language choice in the settings.</extracomment>
        <translation>Language</translation>
    </message>
    <message id="English">
        <source>English</source>
        <extracomment>The English language, as a choice in the settings.</extracomment>
        <translation>English</translation>
    </message>
    <message id="Vietnamese">
        <source>Vietnamese</source>
        <extracomment>The Vietnamese language, as a choice in the settings.</extracomment>
        <translation>Vietnamese</translation>
    </message>
    <message id="Back">
        <source>Back</source>
        <extracomment>Spoken name of the back arrow in a screen&apos;s header.</extracomment>
        <translation>Back</translation>
    </message>
    <message id="Prediction">
        <source>Prediction</source>
        <extracomment>Heading of a tip&apos;s prediction in the tip detail.</extracomment>
        <translation>Prediction</translation>
    </message>
    <message id="CorrectScore">
        <source>Correct score</source>
        <extracomment>Heading of a tip&apos;s correct-score prediction in the tip detail.</extracomment>
        <translation>Correct score</translation>
    </message>
    <message id="Analysis">
        <source>Analysis</source>
        <extracomment>Heading of a tip&apos;s written analysis in the tip detail.</extracomment>
        <translation>Analysis</translation>
    </message>
    <message id="DailyGift">
        <source>Your daily gift has arrived!</source>
        <extracomment>Heading of the popup that shows the daily coin bonus after a log-in.</extracomment>
        <translation>Your daily gift has arrived!</translation>
    </message>
    <message id="Guest">
        <source>Log in to see your coins, history and VIP status.</source>
        <extracomment>Account menu while logged out, above the log-in button.</extracomment>
        <translation>Log in to see your coins, history and VIP status.</translation>
    </message>
    <message id="Balance">
        <source>Balance</source>
        <extracomment>Label of the coin balance (account menu, coin history, bottom bar).</extracomment>
        <translation>Balance</translation>
    </message>
    <message id="VipUntil">
        <source>VIP until</source>
        <extracomment>Label before the date the account&apos;s VIP membership ends.</extracomment>
        <translation>VIP until</translation>
    </message>
    <message id="LogOut">
        <source>Log out</source>
        <extracomment>Entry of the account menu that logs out.</extracomment>
        <translation>Log out</translation>
    </message>
    <message id="Profile">
        <source>Profile</source>
        <extracomment>Entry of the account menu and heading of the profile screen.</extracomment>
        <translation>Profile</translation>
    </message>
    <message id="Feedback">
        <source>Feedback</source>
        <extracomment>Entry of the account menu and heading of the feedback screen.</extracomment>
        <translation>Feedback</translation>
    </message>
    <message id="FAQ">
        <source>FAQ</source>
        <extracomment>Entry of the account menu and heading of the questions screen (frequently asked questions).</extracomment>
        <translation>FAQ</translation>
    </message>
    <message id="History">
        <source>Coin history</source>
        <extracomment>Entry of the account menu and heading of the coin history screen.</extracomment>
        <translation>Coin history</translation>
    </message>
    <message id="FanPage">
        <source>Fan page</source>
        <extracomment>Entry of the account menu that opens the service&apos;s Facebook page.</extracomment>
        <translation>Fan page</translation>
    </message>
    <message id="Hotline">
        <source>Hotline</source>
        <extracomment>Entry that calls the service&apos;s phone line.</extracomment>
        <translation>Hotline</translation>
    </message>
    <message id="Support">
        <source>Support</source>
        <extracomment>Heading of the support screen.</extracomment>
        <translation>Support</translation>
    </message>
    <message id="SocialTokenHint">
        <source>Paste the access token of your Facebook account to log in.</source>
        <extracomment>Explanation in the Facebook log-in dialog of the desktop, above the token field.</extracomment>
        <translation>Paste the access token of your Facebook account to log in.</translation>
    </message>
    <message id="SocialToken">
        <source>Access token</source>
        <extracomment>Placeholder of the access token field in the Facebook log-in dialog.</extracomment>
        <translation>Access token</translation>
    </message>
    <message id="ContactUs">
        <source>Contact us</source>
        <extracomment>Heading of the contact entries (account menu, questions screen).</extracomment>
        <translation>Contact us</translation>
    </message>
    <message id="ChatZalo">
        <source>Chat on Zalo</source>
        <extracomment>Entry that opens a chat with the service on Zalo (a messaging app; keep the name).</extracomment>
        <translation>Chat on Zalo</translation>
    </message>
    <message id="ChatMessenger">
        <source>Chat on Messenger</source>
        <extracomment>Entry that opens a chat with the service on Messenger (keep the name).</extracomment>
        <translation>Chat on Messenger</translation>
    </message>
    <message id="SendEmail">
        <source>Send an e-mail</source>
        <extracomment>Entry that writes an e-mail to the service.</extracomment>
        <translation>Send an e-mail</translation>
    </message>
    <message id="FAQIntro">
        <source>Answers to the questions we hear most often.</source>
        <extracomment>Line under the questions screen&apos;s heading.</extracomment>
        <translation>Answers to the questions we hear most often.</translation>
    </message>
    <message id="FAQEmpty">
        <source>There are no questions here yet.</source>
        <extracomment>Questions screen when the server lists no question.</extracomment>
        <translation>There are no questions here yet.</translation>
    </message>
    <message id="FAQMoreHelp">
        <source>Still need help?</source>
        <extracomment>Heading of the contact entries under the questions.</extracomment>
        <translation>Still need help?</translation>
    </message>
    <message id="FeedbackIntro">
        <source>Tell us what you think of Matchday. We reply by e-mail.</source>
        <extracomment>Line under the feedback screen&apos;s heading.</extracomment>
        <translation>Tell us what you think of Matchday. We reply by e-mail.</translation>
    </message>
    <message id="FeedbackEmail">
        <source>Reply e-mail</source>
        <extracomment>Placeholder of the feedback&apos;s e-mail field (where the reply goes).</extracomment>
        <translation>Reply e-mail</translation>
    </message>
    <message id="FeedbackMessage">
        <source>Your message</source>
        <extracomment>Placeholder of the feedback&apos;s message field.</extracomment>
        <translation>Your message</translation>
    </message>
    <message id="Send">
        <source>Send</source>
        <extracomment>Button that sends a form or a chat message.</extracomment>
        <translation>Send</translation>
    </message>
    <message id="SupportIntro">
        <source>Choose how you would like to reach us.</source>
        <extracomment>Line under the support screen&apos;s heading.</extracomment>
        <translation>Choose how you would like to reach us.</translation>
    </message>
    <message id="SupportEmail">
        <source>Support e-mail</source>
        <extracomment>Entry of the support screen that writes an e-mail.</extracomment>
        <translation>Support e-mail</translation>
    </message>
    <message id="Edit">
        <source>Edit</source>
        <extracomment>Button beside a profile field that makes it editable.</extracomment>
        <translation>Edit</translation>
    </message>
    <message id="Save">
        <source>Save</source>
        <extracomment>Button that sends the edited profile field.</extracomment>
        <translation>Save</translation>
    </message>
    <message id="Gender">
        <source>Gender</source>
        <extracomment>Label of the profile&apos;s gender field.</extracomment>
        <translation>Gender</translation>
    </message>
    <message id="GenderMale">
        <source>Male</source>
        <extracomment>Choice of the profile&apos;s gender field.</extracomment>
        <translation>Male</translation>
    </message>
    <message id="GenderFemale">
        <source>Female</source>
        <extracomment>Choice of the profile&apos;s gender field.</extracomment>
        <translation>Female</translation>
    </message>
    <message id="Phone">
        <source>Phone number</source>
        <extracomment>Label of the profile&apos;s phone number field.</extracomment>
        <translation>Phone number</translation>
    </message>
    <message id="AccountId">
        <source>ID</source>
        <extracomment>Label before the account&apos;s number (profile, account menu, coin history). Short: it stands before a number.</extracomment>
        <translation>ID</translation>
    </message>
    <message id="CoinHistory">
        <source>Coins</source>
        <extracomment>Tab of the history screen: coin credits and debits.</extracomment>
        <translation>Coins</translation>
    </message>
    <message id="PaymentHistory">
        <source>Payments</source>
        <extracomment>Tab of the history screen: in-app purchases.</extracomment>
        <translation>Payments</translation>
    </message>
    <message id="Page">
        <source>Page</source>
        <extracomment>Label before the page number of the history list.</extracomment>
        <translation>Page</translation>
    </message>
    <message id="HistoryEmpty">
        <source>Nothing here yet.</source>
        <extracomment>History screen when the page holds no entry.</extracomment>
        <translation>Nothing here yet.</translation>
    </message>
    <message id="Details">
        <source>Details</source>
        <extracomment>Heading of a history entry&apos;s reason column.</extracomment>
        <translation>Details</translation>
    </message>
    <message id="ChatTitle">
        <source>Community chat room</source>
        <extracomment>Heading of the chat room.</extracomment>
        <translation>Community chat room</translation>
    </message>
    <message id="ChatHint">
        <source>Write a message…</source>
        <extracomment>Placeholder of the chat room&apos;s message field.</extracomment>
        <translation>Write a message…</translation>
    </message>
    <message id="ChatEmpty">
        <source>No messages yet. Say hello!</source>
        <extracomment>Chat room when the list holds no message.</extracomment>
        <translation>No messages yet. Say hello!</translation>
    </message>
    <message id="LiveTitle">
        <source>Live predictions and results</source>
        <extracomment>Heading of the live feed.</extracomment>
        <translation>Live predictions and results</translation>
    </message>
    <message id="LiveEmpty">
        <source>No live predictions right now.</source>
        <extracomment>Live feed when the list holds no entry.</extracomment>
        <translation>No live predictions right now.</translation>
    </message>
    <message id="ChatLike">
        <source>Like</source>
        <extracomment>Spoken name of a chat message&apos;s like button.</extracomment>
        <translation>Like</translation>
    </message>
    <message id="ChatAdmin">
        <source>Admin</source>
        <extracomment>Badge beside the name of a staff member in the chat room. Short.</extracomment>
        <translation>Admin</translation>
    </message>
    <message id="BirthDate">
        <source>Date of birth</source>
        <extracomment>Label of the profile&apos;s date of birth field.</extracomment>
        <translation>Date of birth</translation>
    </message>
    <message id="TodayTitle">
        <source>Today&apos;s tips</source>
        <extracomment>Heading of today&apos;s tips.</extracomment>
        <translation>Today&apos;s tips</translation>
    </message>
    <message id="ByLeague">
        <source>By league</source>
        <extracomment>Toggle of today&apos;s tips: ordered by league.</extracomment>
        <translation>By league</translation>
    </message>
    <message id="ByTime">
        <source>By time</source>
        <extracomment>Toggle of today&apos;s tips: ordered by kick-off time.</extracomment>
        <translation>By time</translation>
    </message>
    <message id="TodayEmpty">
        <source>No tips for today yet. Check back soon.</source>
        <extracomment>Today&apos;s tips when the server&apos;s list holds no tip.</extracomment>
        <translation>No tips for today yet. Check back soon.</translation>
    </message>
    <message id="GroupExpanded">
        <source>Expanded</source>
        <extracomment>Spoken state of a league group of today&apos;s tips whose rows show.</extracomment>
        <translation>Expanded</translation>
    </message>
    <message id="GroupCollapsed">
        <source>Collapsed</source>
        <extracomment>Spoken state of a league group of today&apos;s tips whose rows are folded away.</extracomment>
        <translation>Collapsed</translation>
    </message>
    <message id="SuperTipsIntro">
        <source>Hand-picked tips from our experts</source>
        <extracomment>Line under the super tips&apos; heading.</extracomment>
        <translation>Hand-picked tips from our experts</translation>
    </message>
    <message id="SuperTipsEmpty">
        <source>There are no super tips right now.</source>
        <extracomment>Super tips screen when the server&apos;s list holds none.</extracomment>
        <translation>There are no super tips right now.</translation>
    </message>
    <message id="Pinned">
        <source>Pinned</source>
        <extracomment>Badge of a super tip pinned to the top of the list. Short.</extracomment>
        <translation>Pinned</translation>
    </message>
    <message id="Unreadable">
        <source>The server sent an answer the app could not read. Please try again.</source>
        <extracomment>Notice when the server&apos;s answer cannot be read as the app expects.</extracomment>
        <translation>The server sent an answer the app could not read. Please try again.</translation>
    </message>
    <message id="SessionExpired">
        <source>Your session has expired. Please log in again.</source>
        <extracomment>Notice when the server no longer accepts the log-in (HTTP 401); the user is logged out.</extracomment>
        <translation>Your session has expired. Please log in again.</translation>
    </message>
    <message id="HomeFailed">
        <source>The tips could not be loaded.</source>
        <extracomment>Home screen when its list could not be loaded (its button: TryAgain).</extracomment>
        <translation>The tips could not be loaded.</translation>
    </message>
    <message id="BackToHome">
        <source>Back to home</source>
        <extracomment>Button that leaves a screen that could not load for the home screen.</extracomment>
        <translation>Back to home</translation>
    </message>
    <message id="TryAgain">
        <source>Try again</source>
        <extracomment>Button that asks for a list again after it failed.</extracomment>
        <translation>Try again</translation>
    </message>
    <message id="KeystoreUnavailable">
        <source>This device cannot keep your password safely, so it will not be remembered. You will need to enter it next time.</source>
        <extracomment>Notice after a log-in with Remember me when the device has no keystore for the password.</extracomment>
        <translation>This device cannot keep your password safely, so it will not be remembered. You will need to enter it next time.</translation>
    </message>
    <message id="SocketFailed">
        <source>Could not connect to the live service. Please try again later.</source>
        <extracomment>Notice when the live feed or chat room cannot connect within its time.</extracomment>
        <translation>Could not connect to the live service. Please try again later.</translation>
    </message>
    <message id="YourBalance">
        <source>Your balance: {0} coins</source>
        <extracomment>Second line of the payment question. {0} is the user&apos;s balance in coins, digits grouped.</extracomment>
        <translation>Your balance: {0} coins</translation>
    </message>
    <message id="BalanceNow">
        <source>Tip unlocked. Your balance is now {0} coins.</source>
        <extracomment>Notice after a paid tip was unlocked. {0} is the new balance in coins, digits grouped.</extracomment>
        <translation>Tip unlocked. Your balance is now {0} coins.</translation>
    </message>
    <message id="NoRoomOnDevice">
        <source>This device is out of storage space, so the latest lists and changes could not be saved on it.</source>
        <extracomment>Toast, once a run, when the device has no room left to keep the lists and changes.</extracomment>
        <translation>This device is out of storage space, so the latest lists and changes could not be saved on it.</translation>
    </message>
    <message id="PageFirst">
        <source>First page</source>
        <extracomment>Spoken name of the history&apos;s first-page button.</extracomment>
        <translation>First page</translation>
    </message>
    <message id="PagePrevious">
        <source>Previous page</source>
        <extracomment>Spoken name of the history&apos;s previous-page button.</extracomment>
        <translation>Previous page</translation>
    </message>
    <message id="PageNext">
        <source>Next page</source>
        <extracomment>Spoken name of the history&apos;s next-page button.</extracomment>
        <translation>Next page</translation>
    </message>
    <message id="PageLast">
        <source>Last page</source>
        <extracomment>Spoken name of the history&apos;s last-page button.</extracomment>
        <translation>Last page</translation>
    </message>
    <message id="PageLinkUnusable">
        <source>This page of the history cannot be opened. Please try again later.</source>
        <extracomment>Notice when the server&apos;s link to another page of the history cannot be used.</extracomment>
        <translation>This page of the history cannot be opened. Please try again later.</translation>
    </message>
    <message id="LiveUnavailable">
        <source>The live feed is not available right now.</source>
        <extracomment>Live feed when it could not load (its buttons: TryAgain, BackToHome).</extracomment>
        <translation>The live feed is not available right now.</translation>
    </message>
    <message id="ChatUnavailable">
        <source>The chat room is not available right now.</source>
        <extracomment>Chat room when it could not load (its buttons: TryAgain, BackToHome).</extracomment>
        <translation>The chat room is not available right now.</translation>
    </message>
    <message id="ListUpdating">
        <source>Updating…</source>
        <extracomment>Status line over a list while a newer one is asked for.</extracomment>
        <translation>Updating…</translation>
    </message>
    <message id="ListOffline">
        <source>Offline · updated {0}</source>
        <extracomment>Status line over a list kept on the device while offline. {0} is the time it was last updated.</extracomment>
        <translation>Offline · updated {0}</translation>
    </message>
    <message id="SavedOnDevice">
        <source>Saved on this device</source>
        <extracomment>Line of a tip detail shown from the device&apos;s copy while offline.</extracomment>
        <translation>Saved on this device</translation>
    </message>
    <message id="LiveRecord">
        <source>Last {0}: {1} won · {2} lost · {3} draw</source>
        <extracomment>Summary line of the live feed. {0} is the number of entries counted, {1} won, {2} lost and {3} drawn among them.</extracomment>
        <translation>Last {0}: {1} won · {2} lost · {3} draw</translation>
    </message>
    <message id="ReminderBody">
        <source>{0} · kick-off at {1}</source>
        <extracomment>Text of a kick-off reminder notification. {0} is the match (home team and guest team), {1} the kick-off time.</extracomment>
        <translation>{0} · kick-off at {1}</translation>
    </message>
    <message id="Reminders">
        <source>Kick-off reminders</source>
        <extracomment>Heading of the kick-off reminder choice in the settings.</extracomment>
        <translation>Kick-off reminders</translation>
    </message>
    <message id="ReminderOff">
        <source>Off</source>
        <extracomment>Choice of the kick-off reminders: none.</extracomment>
        <translation>Off</translation>
    </message>
    <message id="Reminder15">
        <source>15 minutes before</source>
        <extracomment>Choice of the kick-off reminders: 15 minutes before kick-off.</extracomment>
        <translation>15 minutes before</translation>
    </message>
    <message id="Reminder60">
        <source>1 hour before</source>
        <extracomment>Choice of the kick-off reminders: 1 hour before kick-off.</extracomment>
        <translation>1 hour before</translation>
    </message>
    <message id="ReminderHint">
        <source>A notification before each match you unlocked</source>
        <extracomment>Line under the kick-off reminder choice.</extracomment>
        <translation>A notification before each match you unlocked</translation>
    </message>
    <message id="VipBadge">
        <source>VIP</source>
        <extracomment>Badge of a VIP account (account menu, profile, coin history). Short: a small badge, usually kept as VIP.</extracomment>
        <translation>VIP</translation>
    </message>
    <message id="Versus">
        <source>VS</source>
        <extracomment>Between the two teams&apos; names in the tip detail (home VS guest). Short, usually kept as VS.</extracomment>
        <translation>VS</translation>
    </message>
    <message id="CertificateUntrusted">
        <source>The server&apos;s certificate is not trusted, so the app did not connect. Someone may be listening in on this network: try another one.</source>
        <extracomment>Notice when the server&apos;s TLS certificate is refused (untrusted, expired, wrong host).</extracomment>
        <translation>The server's certificate is not trusted, so the app did not connect. Someone may be listening in on this network: try another one.</translation>
    </message>
    <message id="PaymentNotCharged">
        <source>The payment did not go through. Nothing was charged.</source>
        <extracomment>Notice after a payment whose answer was lost: the server says the tip was not bought.</extracomment>
        <translation>The payment did not go through. Nothing was charged.</translation>
    </message>
    <message id="LinkRefused">
        <source>This link opens nothing in Matchday. A tip&apos;s link is matchday://tip/ followed by the tip&apos;s number.</source>
        <extracomment>Notice when the app is given a link it cannot open (not matchday://tip/ followed by a tip&apos;s number). Keep matchday://tip/ as it stands.</extracomment>
        <translation>This link opens nothing in Matchday. A tip's link is matchday://tip/ followed by the tip's number.</translation>
    </message>
    <message id="ConfirmTextNoPrice">
        <source>This tip is locked. Unlock it for its price in coins?</source>
        <extracomment>Question before a tip opened from a link is unlocked, when the app does not know its price (the server charges the tip&apos;s own price).</extracomment>
        <translation>This tip is locked. Unlock it for its price in coins?</translation>
    </message>
    <message id="SettingAppearance">
        <source>Appearance</source>
        <extracomment>Heading of the settings screen&apos;s section that chooses light or dark colours.</extracomment>
        <translation>Appearance</translation>
    </message>
    <message id="AppearanceSystem">
        <source>As the system</source>
        <extracomment>Choice of the appearance: follow the light or dark setting of the phone or desktop.</extracomment>
        <translation>As the system</translation>
    </message>
    <message id="AppearanceLight">
        <source>Light</source>
        <extracomment>Choice of the appearance: light colours. Short: a button of three side by side.</extracomment>
        <translation>Light</translation>
    </message>
    <message id="AppearanceDark">
        <source>Dark</source>
        <extracomment>Choice of the appearance: dark colours. Short: a button of three side by side.</extracomment>
        <translation>Dark</translation>
    </message>
    <message id="MenuAbout">
        <source>About Matchday</source>
        <extracomment>Entry of the account menu that opens the page about the app (version, licence, libraries).</extracomment>
        <translation>About Matchday</translation>
    </message>
    <message id="AboutTitle">
        <source>About</source>
        <extracomment>Heading of the page about the app. Short: it is a screen&apos;s title.</extracomment>
        <translation>About</translation>
    </message>
    <message id="AboutVersion">
        <source>Version {0}</source>
        <extracomment>Line under the app&apos;s name on the About page. {0} is the version number, filled in from the build (for example 1.0.0).</extracomment>
        <translation>Version {0}</translation>
    </message>
    <message id="AboutLicence">
        <source>Matchday is free software under the MIT licence. Copyright © The Matchday developers.</source>
        <extracomment>The licence line of the About page. MIT is the licence&apos;s name and stays as it is.</extracomment>
        <translation>Matchday is free software under the MIT licence. Copyright © The Matchday developers.</translation>
    </message>
    <message id="AboutLibraries">
        <source>Built with</source>
        <extracomment>Heading over the list of libraries the app is built with (names and licences) on the About page.</extracomment>
        <translation>Built with</translation>
    </message>
</context>
</TS>
