// The driver reads its commands from standard input until it closes: every command read before the
// end is answered, in order, and the app then exits with 0 (a script that pipes its commands in and
// closes its end at once gets every answer).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const sourceDir = process.env.MATCHDAY_SOURCE_DIR ?? new URL('../..', import.meta.url).pathname;
const appPath = process.env.MATCHDAY_APP ?? join(sourceDir, 'build/app/matchday');

// Writes `input` to the app's standard input, closes it, and waits for the app to exit.
function runWithInput(input, args) {
  const home = mkdtempSync(join(tmpdir(), 'matchday-driver-'));
  // Nothing listens on port 9 of the loopback: the start-up requests fail at once, nothing waits.
  const child = spawn(appPath, ['--drive', '--url', 'http://127.0.0.1:9/', '--chat-url', 'http://127.0.0.1:9/socket.io/', ...args], {
    stdio: ['pipe', 'pipe', 'pipe'],
    env: { ...process.env, HOME: home, XDG_CONFIG_HOME: join(home, '.config'), XDG_DATA_HOME: join(home, '.local/share'),
      XDG_CACHE_HOME: join(home, '.cache'), QT_QPA_PLATFORM: 'offscreen' },
  });
  let stdout = '';
  let stderr = '';
  child.stdout.on('data', (d) => { stdout += d; });
  child.stderr.on('data', (d) => { stderr += d; });
  child.stdin.end(input);
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => { child.kill('SIGKILL'); reject(new Error(`the app did not exit; stderr:\n${stderr}`)); }, 60000);
    child.once('exit', (code, signal) => {
      clearTimeout(timer);
      resolve({ code, signal, answers: stdout.split('\n').filter(Boolean).map((l) => JSON.parse(l)), stderr });
    });
  });
}

const cases = [
  { name: 'with the window', args: [] },
  { name: 'without the window', args: ['--no-window'] },
];

for (const { name, args } of cases) {
  test(`commands piped in and closed at once are all answered, ${name}`, async () => {
    // A wait first: the commands after it are still queued when the input ends. The last line has
    // no newline; a malformed line and an unknown command are answered with their errors.
    const input = ['{"run": 300}', '{"state": true}', 'not json', '{"frobnicate": 1}', '{"run": 100}', '{"dump": "PanelMain/BtnLogin"}']
      .join('\n');
    const { code, signal, answers, stderr } = await runWithInput(input, args);
    assert.equal(signal, null, stderr);
    assert.equal(code, 0, stderr);
    assert.equal(answers.length, 6, JSON.stringify(answers));
    assert.deepEqual(answers[0], { ok: true });
    assert.equal(answers[1].ok, true);
    assert.equal(answers[1].url, 'http://127.0.0.1:9/');
    assert.equal(answers[2].ok, false);
    assert.match(answers[2].error, /^not JSON/);
    assert.deepEqual(answers[3], { ok: false, error: 'unknown command' });
    assert.deepEqual(answers[4], { ok: true });
    assert.equal(answers[5].ok, true);
    assert.equal(answers[5].tree.name, 'BtnLogin');
  });
}

test('an input closed with no command ends the app with 0 and no answer', async () => {
  const { code, answers, stderr } = await runWithInput('', ['--no-window']);
  assert.equal(code, 0, stderr);
  assert.deepEqual(answers, []);
});
