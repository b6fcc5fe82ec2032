'use strict';
// Texts of the API in both languages. "vi" is the default; a request with
// the header "X-localization: en" gets English.

const FIELD_NAMES = {
  username: { vi: 'tên đăng nhập', en: 'user name' },
  password: { vi: 'mật khẩu', en: 'password' },
  re_password: { vi: 'mật khẩu nhập lại', en: 'repeated password' },
  email: { vi: 'email', en: 'e-mail' },
  device_id: { vi: 'mã thiết bị', en: 'device id' },
  opera_system: { vi: 'hệ điều hành', en: 'operating system' },
  is_global: { vi: 'phạm vi tài khoản', en: 'account scope' },
  access_token: { vi: 'mã truy cập Facebook', en: 'Facebook access token' },
  contents: { vi: 'nội dung', en: 'message' },
  gender: { vi: 'giới tính', en: 'gender' },
  phone_number: { vi: 'số điện thoại', en: 'phone number' },
  date_of_birth: { vi: 'ngày sinh', en: 'date of birth' },
  ordering: { vi: 'kiểu sắp xếp', en: 'ordering' },
};

const TEXTS = {
  required: { vi: 'Vui lòng nhập {field}.', en: 'The {field} field is required.' },
  invalid_value: { vi: 'Giá trị {field} không hợp lệ.', en: 'The {field} value is not valid.' },
  login_failed: { vi: 'Tên đăng nhập hoặc mật khẩu không đúng.', en: 'The user name or password is incorrect.' },
  banned: { vi: 'Tài khoản của bạn đã bị khóa. Vui lòng liên hệ bộ phận hỗ trợ.', en: 'Your account has been banned. Please contact support.' },
  inactive: { vi: 'Tài khoản chưa được kích hoạt.', en: 'This account has not been activated yet.' },
  username_invalid: {
    vi: 'Tên đăng nhập phải dài từ 4 đến 30 ký tự, chỉ gồm chữ cái không dấu, chữ số, dấu chấm hoặc dấu gạch dưới.',
    en: 'The user name must be 4 to 30 characters long and contain only letters, digits, dots or underscores.',
  },
  username_taken: { vi: 'Tên đăng nhập đã có người sử dụng.', en: 'This user name is already taken.' },
  password_invalid: { vi: 'Mật khẩu phải có từ 6 đến 50 ký tự.', en: 'The password must be 6 to 50 characters long.' },
  re_password_mismatch: { vi: 'Mật khẩu nhập lại không khớp.', en: 'The two passwords do not match.' },
  email_invalid: { vi: 'Địa chỉ email không hợp lệ.', en: 'The e-mail address is not valid.' },
  email_taken: { vi: 'Email này đã được dùng cho một tài khoản khác.', en: 'This e-mail address is already used by another account.' },
  registration_closed: { vi: 'Hiện không thể đăng ký tài khoản mới. Vui lòng thử lại sau.', en: 'Registration is closed at the moment. Please try again later.' },
  social_failed: { vi: 'Đăng nhập Facebook không thành công.', en: 'Facebook log-in failed.' },
  tip_not_found: { vi: 'Không tìm thấy tip này.', en: 'This tip does not exist.' },
  need_payment: { vi: 'Bạn cần thanh toán {price} xu để xem tip này.', en: 'Unlock this tip for {price} coins.' },
  not_enough_coin: { vi: 'Số dư xu của bạn không đủ.', en: 'You do not have enough coins.' },
  already_bought: { vi: 'Bạn đã mua tip này trước đó.', en: 'You already own this tip.' },
  bought: { vi: 'Mua tip thành công.', en: 'Tip unlocked.' },
  logout_ok: { vi: 'Đăng xuất thành công.', en: 'You have been logged out.' },
  feedback_thanks: {
    vi: 'Cảm ơn bạn đã gửi góp ý! Chúng tôi sẽ phản hồi qua email sớm nhất có thể.',
    en: 'Thank you for your feedback! We will reply by e-mail as soon as we can.',
  },
  contents_too_long: { vi: 'Nội dung quá dài (tối đa {max} ký tự).', en: 'The message is too long ({max} characters at most).' },
  profile_other_user: { vi: 'Bạn không thể sửa thông tin của tài khoản khác.', en: "You cannot change another user's account." },
  profile_updated: { vi: 'Cập nhật thông tin thành công.', en: 'Your profile has been updated.' },
  gender_invalid: { vi: 'Giới tính không hợp lệ.', en: 'The gender is not valid.' },
  phone_invalid: { vi: 'Số điện thoại không hợp lệ.', en: 'The phone number is not valid.' },
  dob_invalid: { vi: 'Ngày sinh không hợp lệ (dd/MM/yyyy).', en: 'The date of birth is not valid (dd/MM/yyyy).' },
  super_empty: { vi: 'Hiện chưa có siêu tip nào. Hãy quay lại sau nhé!', en: 'There are no super tips right now. Please check back later!' },
  warning: {
    vi: 'Vui lòng trò chuyện lịch sự. Không spam, không quảng cáo, không chia sẻ thông tin cá nhân trong phòng chat.',
    en: 'Please keep the chat friendly. No spam, no advertising and no personal details in the chat room.',
  },
  daily_gift: { vi: 'Quà tặng đăng nhập hằng ngày', en: 'Daily log-in bonus' },
  daily_gift_vip: { vi: 'Quà tặng đăng nhập hằng ngày (+{days} ngày VIP)', en: 'Daily log-in bonus (+{days} VIP days)' },
  buy_tip: { vi: 'Mua tip {home} - {guest}', en: 'Tip purchase: {home} vs {guest}' },
  topup: { vi: 'Nạp xu qua cửa hàng ứng dụng', en: 'Coin top-up via the app store' },
  welcome_bonus: { vi: 'Thưởng đăng ký tài khoản', en: 'Welcome bonus' },
  event_reward: { vi: 'Thưởng sự kiện dự đoán cuối tuần', en: 'Weekend prediction event reward' },
  admin_adjust: { vi: 'Điều chỉnh số dư bởi quản trị viên', en: 'Balance adjusted by an administrator' },
  not_found: { vi: 'Không tìm thấy.', en: 'Not found.' },
  server_error: { vi: 'Lỗi máy chủ.', en: 'Server error.' },
  injected_code: { vi: 'Lỗi giả lập (mã {code}).', en: 'Injected failure (code {code}).' },
};

function langOf(req) {
  const v = req.headers['x-localization'];
  return typeof v === 'string' && v.trim().toLowerCase() === 'en' ? 'en' : 'vi';
}

function fill(text, params) {
  return text.replace(/\{(\w+)\}/g, (m, k) => (params && k in params ? String(params[k]) : m));
}

function t(lang, key, params) {
  const entry = TEXTS[key];
  if (!entry) throw new Error(`unknown text key ${key}`);
  const p = { ...params };
  if (p.field && FIELD_NAMES[p.field]) p.field = FIELD_NAMES[p.field][lang];
  return fill(entry[lang] || entry.vi, p);
}

// Both languages at once, for records that keep their description.
function both(key, params) {
  return { vi: t('vi', key, params), en: t('en', key, params) };
}

// Digit groups of three, as the client writes coin amounts.
function groupDigits(n, sep = ',') {
  const s = String(Math.abs(Math.trunc(n)));
  return (n < 0 ? '-' : '') + s.replace(/\B(?=(\d{3})+(?!\d))/g, sep);
}

function pick(lang, value) {
  if (value && typeof value === 'object' && ('vi' in value || 'en' in value)) {
    return value[lang] ?? value.vi;
  }
  return value;
}

module.exports = { t, both, langOf, pick, groupDigits, TEXTS };
