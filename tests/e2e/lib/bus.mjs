// A private session bus for a test, so that the names its apps own never meet the session bus the
// suite runs in (scripts/test.sh); ended with the test.
import { spawn, spawnSync } from 'node:child_process';
import { createInterface } from 'node:readline';

export async function privateBus(t) {
  const child = spawn('dbus-daemon', ['--session', '--nofork', '--print-address=1'], { stdio: ['ignore', 'pipe', 'ignore'] });
  t.after(() => child.kill('SIGTERM'));
  const address = await new Promise((resolve, reject) => {
    createInterface({ input: child.stdout }).once('line', resolve);
    child.once('exit', (code) => reject(new Error(`dbus-daemon exited with ${code}`)));
  });
  const owned = (name) => spawnSync('dbus-send', [`--bus=${address}`, '--print-reply', '--dest=org.freedesktop.DBus', '/',
    'org.freedesktop.DBus.NameHasOwner', `string:${name}`], { encoding: 'utf8' }).stdout.includes('boolean true');
  return { address, owned };
}
