'use strict';
// First-start content of the data directory.

const { hashPassword } = require('./passwords');
const { both } = require('./texts');

const DAY = 86400000;
const MIN = 60000;

const DEFAULT_SETTINGS = {
  version: '1.0.0',
  link_download: 'https://example.invalid/matchday.apk',
  support_email: 'support@matchday.example',
  super_tips_mode: 'list', // "list" | "null" | "empty"
  super_tips_message: null, // null: the built-in text
  contacts: {
    phone: { status: 1, phone_number: '1900.6868 79' },
    zalo: { status: 1, zalo: '0912.345 678' },
    messenger: { status: 1, messenger_page: '104857600123456' },
  },
  contacts_status_code: '00',
  support_email_status_code: '00',
  warning_text: null, // null: the built-in text; "" hides the ticker
  live_permission: 'vip', // "vip" | "all" | "none"
  chat_permission: 'all', // "all" | "vip" | "none"
  socket_invalid_token: 'deny', // "deny": permission false; "reject": refuse the connection
  daily_gift: { normal: { coin: 500, vip_days: 0 }, vip: { coin: 1000, vip_days: 1 } },
  registration_open: true,
  history_per_page: 10,
  chat_list_size: 50,
};

function account(now, fields) {
  const { password, ...rest } = fields;
  return {
    social_id: null,
    email: null,
    avatar: null,
    prefix_country: '+84',
    phone_number: null,
    first_name: null,
    last_name: null,
    date_of_birth: null,
    coin: 0,
    gender: 0,
    customer_type: 0,
    account_type: 0,
    is_active: 1,
    is_lock: 0,
    created_at: now - 60 * DAY,
    updated_at: now - 60 * DAY,
    time_expire_vip: null,
    time_expire_sub: null,
    customer_color: '#4CAF50',
    chat_blocked: false,
    last_gift_day: null,
    ...rest,
    password_hash: password == null ? null : hashPassword(password),
  };
}

function seed(now) {
  const accounts = [
    account(now, {
      id: 42, username: 'demo', password: 'demo1234', email: 'demo@matchday.example',
      avatar: 'images/avatar/demo.png', phone_number: '0901234567', first_name: 'Demo', last_name: 'User',
      date_of_birth: '1990-05-20', coin: 50000, gender: 1, customer_color: '#FF8800',
      created_at: now - 45 * DAY, updated_at: now - 2 * DAY,
    }),
    account(now, {
      id: 43, username: 'vip', password: 'vip12345', email: 'vip@matchday.example',
      avatar: 'images/avatar/vip.png', phone_number: '0987654321', first_name: 'Minh', last_name: 'Trần',
      date_of_birth: '1985-11-02', coin: 250000, gender: 2, customer_type: 1, customer_color: '#1E88E5',
      time_expire_vip: now + 30 * DAY, time_expire_sub: now + 30 * DAY,
    }),
    account(now, {
      id: 44, username: 'banned', password: 'banned123', email: 'banned@matchday.example',
      coin: 1000, is_lock: 1, customer_color: '#9E9E9E',
    }),
    account(now, {
      id: 45, username: 'fb_100004512345678', password: null, social_id: '100004512345678',
      email: 'van.nguyen@example.com', account_type: 1, first_name: 'Văn', last_name: 'Nguyễn',
      coin: 12000, gender: 1, customer_color: 'purple', avatar: 'images/avatar/default.png',
    }),
    account(now, {
      id: 46, username: 'pending', password: 'pending123', email: 'pending@matchday.example', is_active: 0,
    }),
    account(now, { id: 47, username: 'thanhbinh', password: 'binh1234', coin: 10000, customer_color: '#00897B' }),
    account(now, {
      id: 48, username: 'lananh', password: 'lananh123', first_name: 'Lan', last_name: 'Anh',
      coin: 10000, gender: 2, customer_color: '#D81B60',
    }),
  ];

  // Coin movements, oldest first: [account, days ago, amount, description]
  const moves = [
    [42, 30, 10000, both('welcome_bonus')],
    [42, 28, 50000, both('topup')],
    [42, 27, -15000, both('buy_tip', { home: 'Real Madrid', guest: 'Sevilla' })],
    [42, 20, 500, both('daily_gift')],
    [42, 16, -5000, both('buy_tip', { home: 'Everton', guest: 'Leeds United' })],
    [42, 14, 500, both('daily_gift')],
    [42, 10, 20000, both('topup')],
    [42, 9, -20000, both('buy_tip', { home: 'Manchester City', guest: 'Liverpool' })],
    [42, 7, 500, both('daily_gift')],
    [42, 5, -10000, both('buy_tip', { home: 'Juventus', guest: 'Inter' })],
    [42, 3, 18000, both('event_reward')],
    [42, 2, 500, both('daily_gift')],
    [43, 40, 100000, both('topup')],
    [43, 12, 150000, both('topup')],
    [44, 60, 1000, both('welcome_bonus')],
    [45, 50, 10000, both('welcome_bonus')],
    [45, 6, 2000, both('event_reward')],
    [47, 60, 10000, both('welcome_bonus')],
    [48, 60, 10000, both('welcome_bonus')],
  ];
  const balances = {};
  const coin_history = moves.map(([aid, days, coin, description], i) => {
    balances[aid] = (balances[aid] || 0) + coin;
    const at = now - days * DAY + i * MIN;
    return { id: i + 1, account_id: aid, coin, last_coin: balances[aid], description, created_at: at, updated_at: at };
  });
  for (const a of accounts) {
    if ((balances[a.id] || 0) !== a.coin) throw new Error(`seed history of ${a.username} does not add up`);
  }

  const iap = [
    { id: 1, account_id: 42, price: '0.99', currency: 'USD', description: { vi: 'Gói VIP 7 ngày', en: '7-day VIP pass' }, created_at: now - 40 * DAY },
    { id: 2, account_id: 42, price: '2.99', currency: 'USD', description: { vi: 'Gói 50.000 xu', en: '50,000 coin pack' }, created_at: now - 28 * DAY },
    { id: 3, account_id: 42, price: '49000', currency: 'VND', description: { vi: 'Gói 20.000 xu', en: '20,000 coin pack' }, created_at: now - 10 * DAY },
    { id: 4, account_id: 43, price: '4.99', currency: 'USD', description: { vi: 'Gói 100.000 xu', en: '100,000 coin pack' }, created_at: now - 40 * DAY },
    { id: 5, account_id: 43, price: '6.99', currency: 'USD', description: { vi: 'Gói 150.000 xu', en: '150,000 coin pack' }, created_at: now - 12 * DAY },
  ].map((r) => ({ ...r, updated_at: r.created_at }));

  const purchases = [
    { id: 1, account_id: 42, tip_id: 1003, price: 15000, created_at: now - 27 * DAY },
  ];

  // [author, minutes ago, content, extra likes]; author: account id, or {staff id, name}
  const staffAdmin = { user_id: 1, name: 'Admin Matchday' };
  const staffTipster = { user_id: 2, name: 'Chuyên gia Minh' };
  const lines = [
    [staffAdmin, 300, 'Chào mừng các bạn đến với phòng chat Matchday! Hãy trò chuyện lịch sự nhé.', 0],
    [47, 240, 'Tối nay Arsenal đá thế nào mọi người?', 0],
    [48, 235, 'Mình theo Arsenal -0.5, sân nhà họ rất mạnh.', 0],
    [42, 200, 'Cảm ơn tip hôm qua, về bờ rồi 😄', 0],
    [staffTipster, 180, 'Kèo Real Madrid tối nay đã lên, anh em vào mục Siêu tip xem nhé.', 0],
    [43, 150, 'Real chấp 1.25 hơi sâu, mình chờ đội hình ra sân.', 0],
    [45, 120, 'Có ai xem trận V.League chiều nay không?', 0],
    [47, 100, 'Hà Nội FC phong độ đang tốt lắm.', 0],
    [staffAdmin, 60, 'Lưu ý: không chia sẻ số tài khoản hay thông tin cá nhân trong phòng chat.', 999998],
    [48, 30, 'Tỉ số 2-1 cho Liverpool nhé các bạn', 0],
    [42, 10, 'Good luck everyone!', 0],
    [43, 5, 'Chúc anh em một tối thắng lợi!', 0],
  ];
  const messages = lines.map(([who, ago, content, extra], i) => ({
    id: i + 1,
    customer_id: typeof who === 'number' ? who : null,
    user_id: typeof who === 'number' ? null : who.user_id,
    name: typeof who === 'number' ? null : who.name,
    content,
    extra_likes: extra,
    created_at: now - ago * MIN,
    deleted: false,
  }));
  // [message, account]
  const likePairs = [[1, 42], [4, 43], [4, 48], [5, 42], [5, 47], [5, 43], [9, 47], [9, 48]];
  const likes = likePairs.map(([message_id, account_id], i) => ({ id: i + 1, message_id, account_id, created_at: now - 20 * MIN }));

  return {
    meta: { schema: 1, seeded_at: now },
    settings: JSON.parse(JSON.stringify(DEFAULT_SETTINGS)),
    accounts,
    tokens: {},
    purchases,
    coin_history,
    iap,
    chat: { messages, likes },
    feedback: [],
  };
}

module.exports = { seed, DEFAULT_SETTINGS };
