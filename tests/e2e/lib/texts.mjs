// The app's texts as the tests compare them: { id: { English, VietNamese } }, read from the
// translation files the app is built from (translations/matchday_en.ts and matchday_vi.ts).
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

const entities = { lt: '<', gt: '>', amp: '&', quot: '"', apos: "'" };
const unescape = (s) =>
  s.replace(/&(#x[0-9a-f]+|#\d+|\w+);/gi, (m, e) =>
    e[0] === '#' ? String.fromCodePoint(e[1] === 'x' || e[1] === 'X' ? parseInt(e.slice(2), 16) : parseInt(e.slice(1), 10)) : entities[e] ?? m);

function readTs(file) {
  const out = new Map();
  const xml = readFileSync(file, 'utf8');
  for (const m of xml.matchAll(/<message id="([^"]+)">[\s\S]*?<translation(?: type="[^"]*")?>([\s\S]*?)<\/translation>/g))
    out.set(unescape(m[1]), unescape(m[2]));
  return out;
}

export function readTexts(sourceDir) {
  const english = readTs(join(sourceDir, 'translations/matchday_en.ts'));
  const vietnamese = readTs(join(sourceDir, 'translations/matchday_vi.ts'));
  const texts = {};
  for (const [id, text] of english) texts[id] = { English: text, VietNamese: vietnamese.get(id) ?? id };
  return texts;
}
