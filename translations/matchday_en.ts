<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="en_GB">
<context>
    <name></name>
    <message id="Version">
        <source></source>
        <translation>Matchday 1.0.0</translation>
    </message>
    <message id="ServerFull">
        <source></source>
        <translation>The server is busy right now. Please try again in a moment.</translation>
    </message>
    <message id="Disconnect">
        <source></source>
        <translation>No connection to the server. Check your network and try again.</translation>
    </message>
    <message id="TKMK">
        <source></source>
        <translation>Wrong account name or password.</translation>
    </message>
    <message id="RegisterFail">
        <source></source>
        <translation>Registration failed. Please check your details.</translation>
    </message>
    <message id="UsernameFail">
        <source></source>
        <translation>This user name is not valid or already taken.</translation>
    </message>
    <message id="PasswordFail">
        <source></source>
        <translation>The password is not valid.</translation>
    </message>
    <message id="EmaildFail">
        <source></source>
        <translation>The e-mail address is not valid.</translation>
    </message>
    <message id="LoginFbError">
        <source></source>
        <translation>Facebook log-in failed.</translation>
    </message>
    <message id="ValidateError">
        <source></source>
        <translation>Some of the information you entered is not valid.</translation>
    </message>
    <message id="ContentFail">
        <source></source>
        <translation>The content is not valid.</translation>
    </message>
    <message id="UorPInvalid">
        <source></source>
        <translation>User name or password is invalid.</translation>
    </message>
    <message id="InfoInvalid">
        <source></source>
        <translation>The account information is invalid.</translation>
    </message>
    <message id="GenderInvalid">
        <source></source>
        <translation>The gender is invalid.</translation>
    </message>
    <message id="PhoneInvalid">
        <source></source>
        <translation>The phone number is invalid.</translation>
    </message>
    <message id="DateOfBirth">
        <source></source>
        <translation>The date of birth is invalid.</translation>
    </message>
    <message id="BanUser">
        <source></source>
        <translation>This account has been banned.</translation>
    </message>
    <message id="NeedLogin">
        <source></source>
        <translation>Please log in to use this feature.</translation>
    </message>
    <message id="LoginHome">
        <source></source>
        <translation>Log in</translation>
    </message>
    <message id="Quit">
        <source></source>
        <translation>Do you want to quit Matchday?</translation>
    </message>
    <message id="Exit">
        <source></source>
        <translation>Quit</translation>
    </message>
    <message id="updateversion">
        <source></source>
        <translation>A new version of Matchday is available. Update now?</translation>
    </message>
    <message id="update">
        <source></source>
        <translation>Update</translation>
    </message>
    <message id="ConfirmText">
        <source></source>
        <translation>Unlock this tip for {0} coins?</translation>
    </message>
    <message id="Agree">
        <source></source>
        <translation>Agree</translation>
    </message>
    <message id="NotEnoughCoin">
        <source></source>
        <translation>You do not have enough coins for this tip.</translation>
    </message>
    <message id="MuaVip">
        <source></source>
        <translation>This feature is for VIP members. Upgrade to VIP to open it.</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>Cancel</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Close</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="Loading">
        <source></source>
        <translation>Loading…</translation>
    </message>
    <message id="TabHome">
        <source></source>
        <translation>Home</translation>
    </message>
    <message id="TabToday">
        <source></source>
        <translation>Today</translation>
    </message>
    <message id="TabTips">
        <source></source>
        <translation>Super tips</translation>
    </message>
    <message id="TabLive">
        <source></source>
        <translation>Live</translation>
    </message>
    <message id="TabChat">
        <source></source>
        <translation>Chat</translation>
    </message>
    <message id="TabMenu">
        <source></source>
        <translation>Account</translation>
    </message>
    <message id="HomeTitle">
        <source></source>
        <translation>Upcoming tips</translation>
    </message>
    <message id="HomeEmpty">
        <source></source>
        <translation>No tips yet. Check back soon.</translation>
    </message>
    <message id="Free">
        <source></source>
        <translation>FREE</translation>
    </message>
    <message id="See">
        <source></source>
        <translation>VIEW</translation>
    </message>
    <message id="CoinUnit">
        <source></source>
        <translation>coins</translation>
    </message>
    <message id="LoginTitle">
        <source></source>
        <translation>Welcome back</translation>
    </message>
    <message id="LoginSubtitle">
        <source></source>
        <translation>Log in to unlock tips and chat</translation>
    </message>
    <message id="RegisterTitle">
        <source></source>
        <translation>Create an account</translation>
    </message>
    <message id="UserName">
        <source></source>
        <translation>User name</translation>
    </message>
    <message id="Password">
        <source></source>
        <translation>Password</translation>
    </message>
    <message id="RePassword">
        <source></source>
        <translation>Repeat password</translation>
    </message>
    <message id="Email">
        <source></source>
        <translation>E-mail</translation>
    </message>
    <message id="RememberMe">
        <source></source>
        <translation>Remember me</translation>
    </message>
    <message id="Login">
        <source></source>
        <translation>Log in</translation>
    </message>
    <message id="LoginFacebook">
        <source></source>
        <translation>Continue with Facebook</translation>
    </message>
    <message id="Register">
        <source></source>
        <translation>Register</translation>
    </message>
    <message id="NoAccount">
        <source></source>
        <translation>No account yet? Register</translation>
    </message>
    <message id="BackToLogin">
        <source></source>
        <translation>I already have an account</translation>
    </message>
    <message id="AcceptPolicy">
        <source></source>
        <translation>I accept the</translation>
    </message>
    <message id="PolicyLink">
        <source></source>
        <translation>privacy policy</translation>
    </message>
    <message id="PolicyTitle">
        <source></source>
        <translation>Privacy policy</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>Settings</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>Language</translation>
    </message>
    <message id="English">
        <source></source>
        <translation>English</translation>
    </message>
    <message id="Vietnamese">
        <source></source>
        <translation>Vietnamese</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>Back</translation>
    </message>
    <message id="Prediction">
        <source></source>
        <translation>Prediction</translation>
    </message>
    <message id="CorrectScore">
        <source></source>
        <translation>Correct score</translation>
    </message>
    <message id="Analysis">
        <source></source>
        <translation>Analysis</translation>
    </message>
    <message id="DailyGift">
        <source></source>
        <translation>Your daily gift has arrived!</translation>
    </message>
    <message id="VipDays">
        <source></source>
        <translation type="vanished">VIP</translation>
    </message>
    <message id="Guest">
        <source></source>
        <translation>Log in to see your coins, history and VIP status.</translation>
    </message>
    <message id="Balance">
        <source></source>
        <translation>Balance</translation>
    </message>
    <message id="VipUntil">
        <source></source>
        <translation>VIP until</translation>
    </message>
    <message id="LogOut">
        <source></source>
        <translation>Log out</translation>
    </message>
    <message id="Profile">
        <source></source>
        <translation>Profile</translation>
    </message>
    <message id="Feedback">
        <source></source>
        <translation>Feedback</translation>
    </message>
    <message id="FAQ">
        <source></source>
        <translation>FAQ</translation>
    </message>
    <message id="History">
        <source></source>
        <translation>Coin history</translation>
    </message>
    <message id="FanPage">
        <source></source>
        <translation>Fan page</translation>
    </message>
    <message id="Hotline">
        <source></source>
        <translation>Hotline</translation>
    </message>
    <message id="Support">
        <source></source>
        <translation>Support</translation>
    </message>
    <message id="SocialTokenHint">
        <source></source>
        <translation>Paste the access token of your Facebook account to log in.</translation>
    </message>
    <message id="SocialToken">
        <source></source>
        <translation>Access token</translation>
    </message>
    <message id="NeedPolicy">
        <source></source>
        <translation type="vanished">Please accept the Matchday privacy policy to register.</translation>
    </message>
    <message id="Days">
        <source></source>
        <translation type="vanished">days</translation>
    </message>
    <message id="ContactUs">
        <source></source>
        <translation>Contact us</translation>
    </message>
    <message id="ChatZalo">
        <source></source>
        <translation>Chat on Zalo</translation>
    </message>
    <message id="ChatMessenger">
        <source></source>
        <translation>Chat on Messenger</translation>
    </message>
    <message id="SendEmail">
        <source></source>
        <translation>Send an e-mail</translation>
    </message>
    <message id="FAQIntro">
        <source></source>
        <translation>Answers to the questions we hear most often.</translation>
    </message>
    <message id="FAQEmpty">
        <source></source>
        <translation>There are no questions here yet.</translation>
    </message>
    <message id="FAQMoreHelp">
        <source></source>
        <translation>Still need help?</translation>
    </message>
    <message id="FeedbackIntro">
        <source></source>
        <translation>Tell us what you think of Matchday. We reply by e-mail.</translation>
    </message>
    <message id="FeedbackEmail">
        <source></source>
        <translation>Reply e-mail</translation>
    </message>
    <message id="FeedbackMessage">
        <source></source>
        <translation>Your message</translation>
    </message>
    <message id="Send">
        <source></source>
        <translation>Send</translation>
    </message>
    <message id="SupportIntro">
        <source></source>
        <translation>Choose how you would like to reach us.</translation>
    </message>
    <message id="SupportEmail">
        <source></source>
        <translation>Support e-mail</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>Edit</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Save</translation>
    </message>
    <message id="Gender">
        <source></source>
        <translation>Gender</translation>
    </message>
    <message id="GenderMale">
        <source></source>
        <translation>Male</translation>
    </message>
    <message id="GenderFemale">
        <source></source>
        <translation>Female</translation>
    </message>
    <message id="Phone">
        <source></source>
        <translation>Phone number</translation>
    </message>
    <message id="AccountId">
        <source></source>
        <translation>ID</translation>
    </message>
    <message id="CoinHistory">
        <source></source>
        <translation>Coins</translation>
    </message>
    <message id="PaymentHistory">
        <source></source>
        <translation>Payments</translation>
    </message>
    <message id="Page">
        <source></source>
        <translation>Page</translation>
    </message>
    <message id="HistoryEmpty">
        <source></source>
        <translation>Nothing here yet.</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>Details</translation>
    </message>
    <message id="ChatTitle">
        <source></source>
        <translation>Community chat room</translation>
    </message>
    <message id="ChatHint">
        <source></source>
        <translation>Write a message…</translation>
    </message>
    <message id="ChatEmpty">
        <source></source>
        <translation>No messages yet. Say hello!</translation>
    </message>
    <message id="LiveTitle">
        <source></source>
        <translation>Live predictions and results</translation>
    </message>
    <message id="LiveEmpty">
        <source></source>
        <translation>No live predictions right now.</translation>
    </message>
    <message id="ChatLike">
        <source></source>
        <translation>Like</translation>
    </message>
    <message id="ChatAdmin">
        <source></source>
        <translation>Admin</translation>
    </message>
    <message id="BirthDate">
        <source></source>
        <translation>Date of birth</translation>
    </message>
    <message id="TodayTitle">
        <source></source>
        <translation>Today&apos;s tips</translation>
    </message>
    <message id="ByLeague">
        <source></source>
        <translation>By league</translation>
    </message>
    <message id="ByTime">
        <source></source>
        <translation>By time</translation>
    </message>
    <message id="TodayEmpty">
        <source></source>
        <translation>No tips for today yet. Check back soon.</translation>
    </message>
    <message id="GroupExpanded">
        <source></source>
        <translation>Expanded</translation>
    </message>
    <message id="GroupCollapsed">
        <source></source>
        <translation>Collapsed</translation>
    </message>
    <message id="SuperTipsIntro">
        <source></source>
        <translation>Hand-picked tips from our experts</translation>
    </message>
    <message id="SuperTipsEmpty">
        <source></source>
        <translation>There are no super tips right now.</translation>
    </message>
    <message id="Pinned">
        <source></source>
        <translation>Pinned</translation>
    </message>
    <message id="Unreadable">
        <source></source>
        <translation>The server sent an answer the app could not read. Please try again.</translation>
    </message>
    <message id="SessionExpired">
        <source></source>
        <translation>Your session has expired. Please log in again.</translation>
    </message>
    <message id="HomeFailed">
        <source></source>
        <translation>The tips could not be loaded.</translation>
    </message>
    <message id="BackToHome">
        <source></source>
        <translation>Back to home</translation>
    </message>
    <message id="TryAgain">
        <source></source>
        <translation>Try again</translation>
    </message>
    <message id="KeystoreUnavailable">
        <source></source>
        <translation>This device cannot keep your password safely, so it will not be remembered. You will need to enter it next time.</translation>
    </message>
    <message id="SocketFailed">
        <source></source>
        <translation>Could not connect to the live service. Please try again later.</translation>
    </message>
    <message id="YourBalance">
        <source></source>
        <translation>Your balance: {0} coins</translation>
    </message>
    <message id="BalanceNow">
        <source></source>
        <translation>Tip unlocked. Your balance is now {0} coins.</translation>
    </message>
    <message id="NoRoomOnDevice">
        <source></source>
        <translation>This device is out of storage space, so the latest lists and changes could not be saved on it.</translation>
    </message>
    <message id="PageFirst">
        <source></source>
        <translation>First page</translation>
    </message>
    <message id="PagePrevious">
        <source></source>
        <translation>Previous page</translation>
    </message>
    <message id="PageNext">
        <source></source>
        <translation>Next page</translation>
    </message>
    <message id="PageLast">
        <source></source>
        <translation>Last page</translation>
    </message>
    <message id="PageLinkUnusable">
        <source></source>
        <translation>This page of the history cannot be opened. Please try again later.</translation>
    </message>
    <message id="LiveUnavailable">
        <source></source>
        <translation>The live feed is not available right now.</translation>
    </message>
    <message id="ChatUnavailable">
        <source></source>
        <translation>The chat room is not available right now.</translation>
    </message>
    <message id="ListUpdating">
        <source></source>
        <translation>Updating…</translation>
    </message>
    <message id="ListOffline">
        <source></source>
        <translation>Offline · updated {0}</translation>
    </message>
    <message id="SavedOnDevice">
        <source></source>
        <translation>Saved on this device</translation>
    </message>
    <message id="LiveRecord">
        <source></source>
        <translation>Last {0}: {1} won · {2} lost · {3} draw</translation>
    </message>
    <message id="ReminderBody">
        <source></source>
        <translation>{0} · kick-off at {1}</translation>
    </message>
    <message id="Reminders">
        <source></source>
        <translation>Kick-off reminders</translation>
    </message>
    <message id="ReminderOff">
        <source></source>
        <translation>Off</translation>
    </message>
    <message id="Reminder15">
        <source></source>
        <translation>15 minutes before</translation>
    </message>
    <message id="Reminder60">
        <source></source>
        <translation>1 hour before</translation>
    </message>
    <message id="ReminderHint">
        <source></source>
        <translation>A notification before each match you unlocked</translation>
    </message>
    <message id="PullToRefresh">
        <source></source>
        <translation>Release to refresh</translation>
    </message>
    <message id="CertificateUntrusted">
        <source></source>
        <translation>The server's certificate is not trusted, so the app did not connect. Someone may be listening in on this network: try another one.</translation>
    </message>
    <message id="PaymentNotCharged">
        <source></source>
        <translation>The payment did not go through. Nothing was charged.</translation>
    </message>
</context>
</TS>
