<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN" sourcelanguage="en_GB">
<context>
    <name></name>
    <message id="Version">
        <source></source>
        <translation>Matchday 1.0.0</translation>
    </message>
    <message id="ServerFull">
        <source></source>
        <translation>Máy chủ đang bận. Vui lòng thử lại sau ít phút.</translation>
    </message>
    <message id="Disconnect">
        <source></source>
        <translation>Không kết nối được máy chủ. Vui lòng kiểm tra mạng và thử lại.</translation>
    </message>
    <message id="TKMK">
        <source></source>
        <translation>Sai tên tài khoản hoặc mật khẩu.</translation>
    </message>
    <message id="RegisterFail">
        <source></source>
        <translation>Đăng ký không thành công. Vui lòng kiểm tra lại thông tin.</translation>
    </message>
    <message id="UsernameFail">
        <source></source>
        <translation>Tên đăng nhập không hợp lệ hoặc đã được sử dụng.</translation>
    </message>
    <message id="PasswordFail">
        <source></source>
        <translation>Mật khẩu không hợp lệ.</translation>
    </message>
    <message id="EmaildFail">
        <source></source>
        <translation>Địa chỉ e-mail không hợp lệ.</translation>
    </message>
    <message id="LoginFbError">
        <source></source>
        <translation>Đăng nhập Facebook không thành công.</translation>
    </message>
    <message id="ValidateError">
        <source></source>
        <translation>Một số thông tin bạn nhập không hợp lệ.</translation>
    </message>
    <message id="ContentFail">
        <source></source>
        <translation>Nội dung không hợp lệ.</translation>
    </message>
    <message id="UorPInvalid">
        <source></source>
        <translation>Tên đăng nhập hoặc mật khẩu không hợp lệ.</translation>
    </message>
    <message id="InfoInvalid">
        <source></source>
        <translation>Thông tin tài khoản không hợp lệ.</translation>
    </message>
    <message id="GenderInvalid">
        <source></source>
        <translation>Giới tính không hợp lệ.</translation>
    </message>
    <message id="PhoneInvalid">
        <source></source>
        <translation>Số điện thoại không hợp lệ.</translation>
    </message>
    <message id="DateOfBirth">
        <source></source>
        <translation>Ngày sinh không hợp lệ.</translation>
    </message>
    <message id="BanUser">
        <source></source>
        <translation>Tài khoản này đã bị khóa.</translation>
    </message>
    <message id="NeedLogin">
        <source></source>
        <translation>Vui lòng đăng nhập để sử dụng tính năng này.</translation>
    </message>
    <message id="LoginHome">
        <source></source>
        <translation>Đăng nhập</translation>
    </message>
    <message id="Quit">
        <source></source>
        <translation>Bạn có muốn thoát Matchday không?</translation>
    </message>
    <message id="Exit">
        <source></source>
        <translation>Thoát</translation>
    </message>
    <message id="updateversion">
        <source></source>
        <translation>Đã có phiên bản Matchday mới. Cập nhật ngay?</translation>
    </message>
    <message id="update">
        <source></source>
        <translation>Cập nhật</translation>
    </message>
    <message id="ConfirmText">
        <source></source>
        <translation>Mở khóa tip này với giá {0} xu?</translation>
    </message>
    <message id="Agree">
        <source></source>
        <translation>Đồng ý</translation>
    </message>
    <message id="NotEnoughCoin">
        <source></source>
        <translation>Bạn không đủ xu để mở tip này.</translation>
    </message>
    <message id="MuaVip">
        <source></source>
        <translation>Tính năng này dành cho thành viên VIP. Hãy nâng cấp VIP để sử dụng.</translation>
    </message>
    <message id="Cancel">
        <source></source>
        <translation>Hủy</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Đóng</translation>
    </message>
    <message id="OK">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="Loading">
        <source></source>
        <translation>Đang tải…</translation>
    </message>
    <message id="TabHome">
        <source></source>
        <translation>Trang chủ</translation>
    </message>
    <message id="TabToday">
        <source></source>
        <translation>Hôm nay</translation>
    </message>
    <message id="TabTips">
        <source></source>
        <translation>Siêu tip</translation>
    </message>
    <message id="TabLive">
        <source></source>
        <translation>Trực tiếp</translation>
    </message>
    <message id="TabChat">
        <source></source>
        <translation>Trò chuyện</translation>
    </message>
    <message id="TabMenu">
        <source></source>
        <translation>Tài khoản</translation>
    </message>
    <message id="HomeTitle">
        <source></source>
        <translation>Tip sắp diễn ra</translation>
    </message>
    <message id="HomeEmpty">
        <source></source>
        <translation>Chưa có tip nào. Hãy quay lại sau.</translation>
    </message>
    <message id="Free">
        <source></source>
        <translation>MIỄN PHÍ</translation>
    </message>
    <message id="See">
        <source></source>
        <translation>XEM</translation>
    </message>
    <message id="CoinUnit">
        <source></source>
        <translation>xu</translation>
    </message>
    <message id="LoginTitle">
        <source></source>
        <translation>Chào mừng trở lại</translation>
    </message>
    <message id="LoginSubtitle">
        <source></source>
        <translation>Đăng nhập để mở tip và trò chuyện</translation>
    </message>
    <message id="RegisterTitle">
        <source></source>
        <translation>Tạo tài khoản</translation>
    </message>
    <message id="UserName">
        <source></source>
        <translation>Tên đăng nhập</translation>
    </message>
    <message id="Password">
        <source></source>
        <translation>Mật khẩu</translation>
    </message>
    <message id="RePassword">
        <source></source>
        <translation>Nhập lại mật khẩu</translation>
    </message>
    <message id="Email">
        <source></source>
        <translation>E-mail</translation>
    </message>
    <message id="RememberMe">
        <source></source>
        <translation>Ghi nhớ đăng nhập</translation>
    </message>
    <message id="Login">
        <source></source>
        <translation>Đăng nhập</translation>
    </message>
    <message id="LoginFacebook">
        <source></source>
        <translation>Tiếp tục với Facebook</translation>
    </message>
    <message id="Register">
        <source></source>
        <translation>Đăng ký</translation>
    </message>
    <message id="NoAccount">
        <source></source>
        <translation>Chưa có tài khoản? Đăng ký</translation>
    </message>
    <message id="BackToLogin">
        <source></source>
        <translation>Tôi đã có tài khoản</translation>
    </message>
    <message id="AcceptPolicy">
        <source></source>
        <translation>Tôi đồng ý với</translation>
    </message>
    <message id="PolicyLink">
        <source></source>
        <translation>chính sách bảo mật</translation>
    </message>
    <message id="PolicyTitle">
        <source></source>
        <translation>Chính sách bảo mật</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>Cài đặt</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message id="English">
        <source></source>
        <translation>Tiếng Anh</translation>
    </message>
    <message id="Vietnamese">
        <source></source>
        <translation>Tiếng Việt</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>Quay lại</translation>
    </message>
    <message id="Prediction">
        <source></source>
        <translation>Dự đoán</translation>
    </message>
    <message id="CorrectScore">
        <source></source>
        <translation>Tỷ số</translation>
    </message>
    <message id="Analysis">
        <source></source>
        <translation>Phân tích</translation>
    </message>
    <message id="DailyGift">
        <source></source>
        <translation>Quà tặng hằng ngày của bạn đã đến!</translation>
    </message>
    <message id="VipDays">
        <source></source>
        <translation type="vanished">VIP</translation>
    </message>
    <message id="Guest">
        <source></source>
        <translation>Đăng nhập để xem xu, lịch sử và trạng thái VIP.</translation>
    </message>
    <message id="Balance">
        <source></source>
        <translation>Số dư</translation>
    </message>
    <message id="VipUntil">
        <source></source>
        <translation>VIP đến</translation>
    </message>
    <message id="LogOut">
        <source></source>
        <translation>Đăng xuất</translation>
    </message>
    <message id="Profile">
        <source></source>
        <translation>Hồ sơ</translation>
    </message>
    <message id="Feedback">
        <source></source>
        <translation>Góp ý</translation>
    </message>
    <message id="FAQ">
        <source></source>
        <translation>Câu hỏi thường gặp</translation>
    </message>
    <message id="History">
        <source></source>
        <translation>Lịch sử xu</translation>
    </message>
    <message id="FanPage">
        <source></source>
        <translation>Trang fan</translation>
    </message>
    <message id="Hotline">
        <source></source>
        <translation>Đường dây nóng</translation>
    </message>
    <message id="Support">
        <source></source>
        <translation>Hỗ trợ</translation>
    </message>
    <message id="SocialTokenHint">
        <source></source>
        <translation>Dán mã truy cập của tài khoản Facebook để đăng nhập.</translation>
    </message>
    <message id="SocialToken">
        <source></source>
        <translation>Mã truy cập</translation>
    </message>
    <message id="NeedPolicy">
        <source></source>
        <translation type="vanished">Vui lòng đồng ý với chính sách bảo mật của Matchday để đăng ký.</translation>
    </message>
    <message id="Days">
        <source></source>
        <translation type="vanished">ngày</translation>
    </message>
    <message id="ContactUs">
        <source></source>
        <translation>Liên hệ</translation>
    </message>
    <message id="ChatZalo">
        <source></source>
        <translation>Nhắn tin qua Zalo</translation>
    </message>
    <message id="ChatMessenger">
        <source></source>
        <translation>Nhắn tin qua Messenger</translation>
    </message>
    <message id="SendEmail">
        <source></source>
        <translation>Gửi e-mail</translation>
    </message>
    <message id="FAQIntro">
        <source></source>
        <translation>Giải đáp những câu hỏi được quan tâm nhiều nhất.</translation>
    </message>
    <message id="FAQEmpty">
        <source></source>
        <translation>Hiện chưa có câu hỏi nào.</translation>
    </message>
    <message id="FAQMoreHelp">
        <source></source>
        <translation>Bạn vẫn cần hỗ trợ?</translation>
    </message>
    <message id="FeedbackIntro">
        <source></source>
        <translation>Hãy cho chúng tôi biết ý kiến của bạn về Matchday. Chúng tôi sẽ trả lời qua e-mail.</translation>
    </message>
    <message id="FeedbackEmail">
        <source></source>
        <translation>E-mail nhận phản hồi</translation>
    </message>
    <message id="FeedbackMessage">
        <source></source>
        <translation>Nội dung góp ý</translation>
    </message>
    <message id="Send">
        <source></source>
        <translation>Gửi</translation>
    </message>
    <message id="SupportIntro">
        <source></source>
        <translation>Chọn cách bạn muốn liên hệ với chúng tôi.</translation>
    </message>
    <message id="SupportEmail">
        <source></source>
        <translation>E-mail hỗ trợ</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>Sửa</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Lưu</translation>
    </message>
    <message id="Gender">
        <source></source>
        <translation>Giới tính</translation>
    </message>
    <message id="GenderMale">
        <source></source>
        <translation>Nam</translation>
    </message>
    <message id="GenderFemale">
        <source></source>
        <translation>Nữ</translation>
    </message>
    <message id="Phone">
        <source></source>
        <translation>Số điện thoại</translation>
    </message>
    <message id="AccountId">
        <source></source>
        <translation>ID</translation>
    </message>
    <message id="CoinHistory">
        <source></source>
        <translation>Lịch sử xu</translation>
    </message>
    <message id="PaymentHistory">
        <source></source>
        <translation>Lịch sử nạp</translation>
    </message>
    <message id="Page">
        <source></source>
        <translation>Trang</translation>
    </message>
    <message id="HistoryEmpty">
        <source></source>
        <translation>Chưa có giao dịch nào.</translation>
    </message>
    <message id="Details">
        <source></source>
        <translation>Chi tiết</translation>
    </message>
    <message id="ChatTitle">
        <source></source>
        <translation>Phòng trò chuyện cộng đồng</translation>
    </message>
    <message id="ChatHint">
        <source></source>
        <translation>Nhập tin nhắn…</translation>
    </message>
    <message id="ChatEmpty">
        <source></source>
        <translation>Chưa có tin nhắn nào. Hãy gửi lời chào!</translation>
    </message>
    <message id="LiveTitle">
        <source></source>
        <translation>Dự đoán trực tiếp và kết quả</translation>
    </message>
    <message id="LiveEmpty">
        <source></source>
        <translation>Hiện chưa có dự đoán trực tiếp nào.</translation>
    </message>
    <message id="ChatLike">
        <source></source>
        <translation>Thích</translation>
    </message>
    <message id="ChatAdmin">
        <source></source>
        <translation>Quản trị</translation>
    </message>
    <message id="BirthDate">
        <source></source>
        <translation>Ngày sinh</translation>
    </message>
    <message id="TodayTitle">
        <source></source>
        <translation>Tip hôm nay</translation>
    </message>
    <message id="ByLeague">
        <source></source>
        <translation>Theo giải đấu</translation>
    </message>
    <message id="ByTime">
        <source></source>
        <translation>Theo giờ</translation>
    </message>
    <message id="TodayEmpty">
        <source></source>
        <translation>Hôm nay chưa có tip nào. Hãy quay lại sau.</translation>
    </message>
    <message id="GroupExpanded">
        <source></source>
        <translation>Đang mở</translation>
    </message>
    <message id="GroupCollapsed">
        <source></source>
        <translation>Đã thu gọn</translation>
    </message>
    <message id="SuperTipsIntro">
        <source></source>
        <translation>Tip chọn lọc từ các chuyên gia</translation>
    </message>
    <message id="SuperTipsEmpty">
        <source></source>
        <translation>Hiện chưa có siêu tip nào.</translation>
    </message>
    <message id="Pinned">
        <source></source>
        <translation>Ghim</translation>
    </message>
    <message id="Unreadable">
        <source></source>
        <translation>Ứng dụng không đọc được phản hồi của máy chủ. Vui lòng thử lại.</translation>
    </message>
    <message id="SessionExpired">
        <source></source>
        <translation>Phiên đăng nhập đã hết hạn. Vui lòng đăng nhập lại.</translation>
    </message>
    <message id="HomeFailed">
        <source></source>
        <translation>Không tải được danh sách tip.</translation>
    </message>
    <message id="BackToHome">
        <source></source>
        <translation>Về trang chủ</translation>
    </message>
    <message id="TryAgain">
        <source></source>
        <translation>Thử lại</translation>
    </message>
    <message id="KeystoreUnavailable">
        <source></source>
        <translation>Thiết bị này không thể lưu mật khẩu an toàn nên mật khẩu sẽ không được ghi nhớ. Lần sau bạn cần nhập lại.</translation>
    </message>
    <message id="SocketFailed">
        <source></source>
        <translation>Không kết nối được dịch vụ trực tiếp. Vui lòng thử lại sau.</translation>
    </message>
    <message id="YourBalance">
        <source></source>
        <translation>Số dư của bạn: {0} xu</translation>
    </message>
    <message id="BalanceNow">
        <source></source>
        <translation>Đã mở khóa tip. Số dư của bạn còn {0} xu.</translation>
    </message>
    <message id="NoRoomOnDevice">
        <source></source>
        <translation>Bộ nhớ của thiết bị đã đầy nên không lưu được danh sách và thay đổi mới nhất.</translation>
    </message>
    <message id="PageFirst">
        <source></source>
        <translation>Trang đầu</translation>
    </message>
    <message id="PagePrevious">
        <source></source>
        <translation>Trang trước</translation>
    </message>
    <message id="PageNext">
        <source></source>
        <translation>Trang sau</translation>
    </message>
    <message id="PageLast">
        <source></source>
        <translation>Trang cuối</translation>
    </message>
    <message id="PageLinkUnusable">
        <source></source>
        <translation>Không mở được trang lịch sử này. Vui lòng thử lại sau.</translation>
    </message>
    <message id="LiveUnavailable">
        <source></source>
        <translation>Hiện không xem được kết quả trực tiếp.</translation>
    </message>
    <message id="ChatUnavailable">
        <source></source>
        <translation>Hiện không vào được phòng trò chuyện.</translation>
    </message>
    <message id="ListUpdating">
        <source></source>
        <translation>Đang cập nhật…</translation>
    </message>
    <message id="ListOffline">
        <source></source>
        <translation>Ngoại tuyến · cập nhật lúc {0}</translation>
    </message>
    <message id="SavedOnDevice">
        <source></source>
        <translation>Đã lưu trên thiết bị</translation>
    </message>
    <message id="LiveRecord">
        <source></source>
        <translation>{0} gần nhất: {1} thắng · {2} thua · {3} hòa</translation>
    </message>
    <message id="ReminderBody">
        <source></source>
        <translation>{0} · bắt đầu lúc {1}</translation>
    </message>
    <message id="Reminders">
        <source></source>
        <translation>Nhắc giờ bóng lăn</translation>
    </message>
    <message id="ReminderOff">
        <source></source>
        <translation>Tắt</translation>
    </message>
    <message id="Reminder15">
        <source></source>
        <translation>Trước 15 phút</translation>
    </message>
    <message id="Reminder60">
        <source></source>
        <translation>Trước 1 giờ</translation>
    </message>
    <message id="ReminderHint">
        <source></source>
        <translation>Thông báo trước mỗi trận bạn đã mở khóa</translation>
    </message>
    <message id="PullToRefresh">
        <source></source>
        <translation>Thả để làm mới</translation>
    </message>
    <message id="CertificateUntrusted">
        <source></source>
        <translation>Chứng chỉ của máy chủ không đáng tin cậy nên ứng dụng không kết nối. Mạng này có thể đang bị nghe lén: hãy thử mạng khác.</translation>
    </message>
    <message id="PaymentNotCharged">
        <source></source>
        <translation>Thanh toán chưa thực hiện. Bạn chưa bị trừ xu nào.</translation>
    </message>
</context>
</TS>
