'use strict';
// The demo catalogue: leagues, tips, live entries and FAQ. Kick-off times
// are given relative to the server start (home and super tips) or as hours
// of the current day (today's tips), so the lists always look current.

const LEAGUES = [
  { id: 39, vi: 'Ngoại hạng Anh', en: 'English Premier League' },
  { id: 140, vi: 'VĐQG Tây Ban Nha', en: 'Spanish La Liga' },
  { id: 135, vi: 'VĐQG Italia', en: 'Italian Serie A' },
  { id: 78, vi: 'VĐQG Đức', en: 'German Bundesliga' },
  { id: 61, vi: 'VĐQG Pháp', en: 'French Ligue 1' },
  { id: 340, vi: 'V.League 1', en: 'Vietnam V.League 1' },
  { id: 2, vi: 'Cúp C1 châu Âu', en: 'UEFA Champions League' },
];

function league(id) {
  const l = LEAGUES.find((x) => x.id === id);
  if (!l) throw new Error(`unknown league ${id}`);
  return l;
}

// match_type: 1 Asian handicap, 2 over/under, 3 match result (1X2).
function prediction(type, home, guest, line) {
  if (type === 1) return { vi: `${home} ${line}`, en: `${home} ${line}` };
  if (type === 2) return { vi: `Tài ${line}`, en: `Over ${line}` };
  return { vi: `${home} thắng`, en: `${home} to win` };
}

function analysis(home, guest, pred, score) {
  return {
    vi: `${home} thắng 4 trong 5 trận sân nhà gần nhất, ghi trung bình 2,1 bàn mỗi trận.\n` +
      `${guest} vắng trung vệ chính vì chấn thương và thủng lưới ở 6 trận sân khách liên tiếp.\n` +
      `Nhận định: chọn ${pred.vi}, tỉ số tham khảo ${score}.`,
    en: `${home} have won 4 of their last 5 home games, scoring 2.1 goals per match on average.\n` +
      `${guest} are without their first-choice centre-back and have conceded in 6 straight away games.\n` +
      `Verdict: ${pred.en}, correct score ${score}.`,
  };
}

// [id, league, home, guest, price, minutes after start, match_type, line, score]
const HOME_TIPS = [
  [1001, 39, 'Arsenal', 'Chelsea', 0, 95, 1, '-0.5', '2-1'],
  [1002, 39, 'Liverpool', 'Manchester United', 5000, 120, 2, '2.75', '3-1'],
  [1003, 140, 'Real Madrid', 'Sevilla', 15000, 150, 1, '-1.25', '3-0'],
  [1004, 135, 'Inter', 'Napoli', 0, 180, 3, '', '1-0'],
  [1005, 78, 'Bayern München', 'Borussia Dortmund', 1234567, 210, 2, '3.25', '3-2'],
  [1006, 340, 'Hà Nội FC', 'Hoàng Anh Gia Lai', 5000, 240, 1, '-0.75', '2-0'],
  [1007, 61, 'Paris Saint-Germain', 'Olympique de Marseille', 15000, 300, 1, '-1', '2-0'],
  [1008, 2, 'Manchester City', 'Barcelona', 20000, 360, 2, '2.5', '2-2'],
  [1009, 39, 'Tottenham Hotspur', 'Newcastle United', 0, 420, 2, '3', '2-2'],
  [1010, 140, 'Atlético Madrid', 'Villarreal', 10000, 480, 1, '-0.5', '1-0'],
  [1011, 135, 'Juventus', 'AC Milan', 5000, 600, 3, '', '1-0'],
  [1012, 78, 'RB Leipzig', 'Bayer Leverkusen', 15000, 720, 2, '2.75', '2-2'],
  [1013, 340, 'Công An Hà Nội', 'Thép Xanh Nam Định', 0, 900, 1, '0', '1-1'],
  [1014, 61, 'Olympique Lyonnais', 'AS Monaco', 5000, 1080, 2, '3', '2-1'],
  [1015, 2, 'Bayern München', 'Paris Saint-Germain', 50000, 1440, 1, '-0.25', '2-1'],
  [1016, 39, 'Aston Villa', 'Brighton & Hove Albion', 15000, 1560, 2, '2.5', '2-1'],
  [4294967313, 140, 'Real Sociedad', 'Athletic Club', 5000, 1680, 1, '0', '1-1'],
  [1018, 135, 'AS Roma', 'Lazio', 0, 2000, 3, '', '2-1'],
  [1019, 340, 'Becamex Bình Dương', 'SHB Đà Nẵng', 1234567, 2400, 1, '-0.5', '2-1'],
  [1020, 2, 'Borussia Dortmund', 'Atlético Madrid', 15000, 2880, 2, '2.25', '1-1'],
];

// [id, league, home, guest, price, "HH:mm" today, match_type, line, score, prize_home, handicap, prize_away]
// Ligue 1 has no tip today and the 22:00 hour stays empty.
const TODAY_TIPS = [
  [2001, 39, 'Everton', 'West Ham United', 0, '18:30', 1, '-0.25', '1-0', '0.92', '1/4 : 0', '0.98'],
  [2002, 39, 'Fulham', 'Crystal Palace', 5000, '21:00', 2, '2.5', '2-1', '0.88', '2 1/2', '1.02'],
  [2003, 39, 'Brentford', 'Wolverhampton', 15000, '21:00', 1, '-0.5', '2-0', '1.05', '1/2 : 0', '0.85'],
  [2004, 140, 'Valencia', 'Real Betis', 0, '19:00', 1, '0', '1-1', '0.95', '0 : 0', '0.95'],
  [2005, 140, 'Girona', 'Celta Vigo', 10000, '23:30', 2, '2.75', '2-1', '0.90', '2 3/4', '1.00'],
  [2006, 135, 'Atalanta', 'Fiorentina', 15000, '20:00', 1, '-0.75', '2-0', '0.97', '3/4 : 0', '0.93'],
  [2007, 78, 'VfB Stuttgart', 'Eintracht Frankfurt', 5000, '18:00', 2, '3', '2-2', '0.86', '3', '1.04'],
  [2008, 78, 'SC Freiburg', 'VfL Wolfsburg', 0, '20:30', 3, '', '1-0', '2.10', '0', '3.40'],
  [2009, 340, 'Thể Công Viettel', 'Sông Lam Nghệ An', 5000, '19:15', 1, '-1', '2-0', '0.91', '1 : 0', '0.99'],
  [2010, 340, 'Hải Phòng', 'Quảng Nam', 1234567, '19:15', 2, '2.25', '1-1', '0.93', '2 1/4', '0.97'],
  [2011, 2, 'Inter', 'Benfica', 20000, '23:00', 1, '-0.5', '2-1', '1.01', '1/2 : 0', '0.89'],
  [2012, 135, 'Bologna', 'Torino', 15000, '23:45', 2, '2', '1-0', '0.84', '2', '1.06'],
];
const TODAY_EMPTY_LEAGUE = 61;

// [id, league, home, guest, price, is_fee, minutes after start, match_type, line, score, title, icon, is_pin]
const SUPER_TIPS = [
  [3001, 2, 'Real Madrid', 'Manchester City', 50000, 1, 200, 1, '-0.25', '2-1',
    { vi: 'Siêu tip Cúp C1: kèo chấp đêm nay', en: 'Champions League super tip: tonight\'s handicap' }, 'images/supertip/gold.png', 1],
  [3002, 39, 'Manchester United', 'Arsenal', 20000, 1, 260, 2, '2.5', '2-2',
    { vi: 'Kèo tài xỉu đại chiến Ngoại hạng Anh', en: 'Premier League clash: goals line' }, 'images/supertip/banner.png', 0],
  [3003, 140, 'Barcelona', 'Atlético Madrid', 30000, 1, 330, 3, '', '2-1',
    { vi: 'Tip chuyên gia La Liga', en: 'La Liga expert pick' }, 'images/supertip/fire.png', 2],
  [3004, 340, 'Thép Xanh Nam Định', 'Hà Nội FC', 10000, 1, 400, 1, '-0.5', '2-1',
    { vi: 'Kèo thơm V.League', en: 'V.League value pick' }, 'images/supertip/tiny.png', 0],
  [3005, 135, 'Napoli', 'Juventus', 15000, 0, 500, 2, '2.25', '1-1',
    { vi: 'Tip miễn phí Serie A', en: 'Free Serie A pick' }, '', 0],
  [3006, 78, 'Bayer Leverkusen', 'Bayern München', 25000, 1, 640, 1, '+0.25', '1-1',
    { vi: 'Siêu tip Bundesliga', en: 'Bundesliga super tip' }, 'images/supertip/missing.png', 1],
];

function buildTips() {
  const tips = [];
  for (const [id, lg, home, guest, price, minutes, type, line, score] of HOME_TIPS) {
    const pred = prediction(type, home, guest, line);
    tips.push({ id, kind: 'home', league_id: lg, home_team: home, guest_team: guest, price, is_fee: price > 0 ? 1 : 0,
      currency: 1, match_type: type, start_offset_min: minutes, team_prediction: pred, correct_score: score,
      content: analysis(home, guest, pred, score) });
  }
  for (const [id, lg, home, guest, price, hhmm, type, line, score, ph, hc, pa] of TODAY_TIPS) {
    const pred = prediction(type, home, guest, line);
    tips.push({ id, kind: 'today', league_id: lg, home_team: home, guest_team: guest, price, is_fee: price > 0 ? 1 : 0,
      currency: 1, match_type: type, today_time: hhmm, prize_home: ph, handicap: hc, prize_away: pa,
      team_prediction: pred, correct_score: score, content: analysis(home, guest, pred, score) });
  }
  for (const [id, lg, home, guest, price, isFee, minutes, type, line, score, title, icon, pin] of SUPER_TIPS) {
    const pred = prediction(type, home, guest, line);
    tips.push({ id, kind: 'super', league_id: lg, home_team: home, guest_team: guest, price, is_fee: isFee,
      currency: 1, match_type: type, start_offset_min: minutes, title, icon, is_pin: pin,
      team_prediction: pred, correct_score: score, content: analysis(home, guest, pred, score) });
  }
  return tips;
}

// Live entries: [id, home, guest, minutes relative to start, score, status, content, pick, league]
const LIVE = [
  [1, 'Arsenal', 'Chelsea', -1500, 1, 1, 'Arsenal -0.5 @0.95\r\nTài 2.5 @0.90', 'Arsenal -0.5', 39],
  [2, 'Real Madrid', 'Getafe', -1400, 2, 1, 'Getafe +1.5 @0.88', 'Getafe +1.5', 140],
  [3, 'Inter', 'Lazio', -1300, 3, 1, 'Hòa @3.20', 'Hòa', 135],
  [4, 'Hà Nội FC', 'Hải Phòng', -1200, 1, 0, 'Hà Nội FC -1 @0.92', 'Hà Nội FC -1', 340],
  [5, 'Bayern München', 'Mainz 05', -40, 0, 1, 'Bayern München -2 @0.97\r\nTài 3.5 @0.85', 'Bayern München -2', 78],
  [6, 'Paris Saint-Germain', 'Lille', -20, 0, 1, 'Xỉu 2.75 @0.93', 'Xỉu 2.75', 61],
  [7, 'Liverpool', 'Tottenham Hotspur', 90, 0, 1, 'Liverpool -1 @1.02', 'Liverpool -1', 39],
  [8, 'Napoli', 'AS Roma', 150, 0, 0, '', '', 135],
  [9, 'Manchester City', 'Barcelona', 240, 0, 1, 'Tài 2.5 @0.91\r\nManchester City -0.5 @0.99', 'Tài 2.5', 2],
];

const FAQ = [
  {
    id: 1,
    question: { vi: 'Làm sao để mở khóa một tip?', en: 'How do I unlock a tip?' },
    answer: {
      vi: 'Chạm vào nút giá ở dòng tip và xác nhận. Số xu tương ứng sẽ được trừ vào tài khoản và nội dung tip hiện ra ngay. Tip đã mua có thể xem lại miễn phí.',
      en: 'Tap the price button of a tip and confirm. The coins are taken from your balance and the tip opens at once. A tip you bought can be opened again for free.',
    },
  },
  {
    id: 2,
    question: { vi: 'Tôi nhận xu bằng cách nào?', en: 'How do I get coins?' },
    answer: {
      vi: 'Mỗi ngày đăng nhập bạn nhận một phần quà xu. Bạn cũng có thể nạp xu qua cửa hàng ứng dụng.',
      en: 'Every day you log in you receive a coin gift. You can also buy coins in the app store.',
    },
  },
  {
    id: 3,
    question: { vi: 'Tài khoản VIP có quyền lợi gì?', en: 'What does a VIP account include?' },
    answer: {
      vi: 'Thành viên VIP xem được mọi tip mà không mất xu, theo dõi kết quả trực tiếp và nhận thêm ngày VIP khi đăng nhập hằng ngày.',
      en: 'VIP members open every tip without spending coins, follow the live results and receive extra VIP days with the daily log-in gift.',
    },
  },
  {
    id: 4,
    question: { vi: 'Giờ thi đấu hiển thị theo múi giờ nào?', en: 'Which time zone are kick-off times shown in?' },
    answer: {
      vi: 'Giờ thi đấu được đổi sang múi giờ của điện thoại bạn.',
      en: 'Kick-off times are converted to the time zone of your phone.',
    },
  },
  {
    id: 5,
    question: { vi: 'Tôi quên mật khẩu thì phải làm sao?', en: 'I forgot my password. What now?' },
    answer: {
      vi: 'Hãy gửi góp ý kèm email đăng ký hoặc liên hệ hotline, bộ phận hỗ trợ sẽ giúp bạn đặt lại mật khẩu.',
      en: 'Send us a message with your registered e-mail address through the feedback form or call the hotline; support will help you reset it.',
    },
  },
];

module.exports = { LEAGUES, league, buildTips, TODAY_EMPTY_LEAGUE, LIVE, FAQ };
