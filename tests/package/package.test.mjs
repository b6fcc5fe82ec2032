// The Debian package: built by CPack from this build's install rules, unpacked into a fresh directory
// tree (dpkg -x, so no root rights and nothing system-wide), its launcher entry and software-centre
// entry validated, its declared dependencies checked against what the installed app links and loads
// (every package in that chain must be reachable from the package's Depends, as apt would install
// them on a clean system), and the installed app run against the demo backend, once under strace to
// see which files it reads and writes. The package may be built for another architecture than the
// build machine's (scripts/arm64.sh): its libraries and QML modules are looked for in that
// architecture's multiarch folders, and its programs run through the emulator binfmt_misc names.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn, spawnSync } from 'node:child_process';
import { mkdtempSync, mkdirSync, readFileSync, readdirSync, realpathSync, writeFileSync, existsSync, rmSync, openSync, readSync, closeSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, dirname, join } from 'node:path';

const sourceDir = process.env.MATCHDAY_SOURCE_DIR ?? new URL('../..', import.meta.url).pathname.replace(/\/$/, '');
const buildDir = process.env.MATCHDAY_BUILD_DIR ?? join(sourceDir, 'build');
const appId = process.env.MATCHDAY_APP_ID ?? 'org.matchday.Matchday';

const work = mkdtempSync(join(tmpdir(), 'matchday-package-'));
after(() => rmSync(work, { recursive: true, force: true }));

const run = (cmd, args, opts = {}) => execFileSync(cmd, args, { encoding: 'utf8', maxBuffer: 64 << 20, ...opts });

run('cpack', ['-G', 'DEB', '--config', join(buildDir, 'CPackConfig.cmake'), '-B', join(work, 'out')], { cwd: buildDir });
const debs = readdirSync(join(work, 'out')).filter((f) => f.endsWith('.deb'));
assert.equal(debs.length, 1, `packages built: ${debs}`);
const deb = join(work, 'out', debs[0]);
// The package's architecture and its multiarch folder (aarch64-linux-gnu for arm64), where Debian
// keeps that architecture's libraries, Qt plugins and QML modules.
const debArch = run('dpkg-deb', ['-f', deb, 'Architecture']).trim();
const multiarch = run('dpkg-architecture', ['-a', debArch, '-qDEB_HOST_MULTIARCH'], { stderr: 'ignore' }).trim();
const qtQml = `/usr/lib/${multiarch}/qt6/qml`;
const root = join(work, 'root');
run('dpkg', ['-x', deb, root]);
const installedApp = join(root, 'usr/bin/matchday');

// strace needs ptrace, which some sandboxes and qemu's user-mode emulation (an arm64 root on an amd64
// machine) do not give: the trace step is skipped there, with the reason.
const straceProbe = spawnSync('strace', ['-f', '-qq', '-o', '/dev/null', 'true'], { encoding: 'utf8' });
const noTrace = !straceProbe.error && straceProbe.status !== 0
  ? `strace cannot trace here (ptrace refused): ${(straceProbe.stderr || '').trim().split('\n')[0]}` : null;
if (noTrace) console.log(`# the file trace is skipped: ${noTrace}`);

// The harness starts the installed app through this, under strace when MATCHDAY_TRACE names a log.
const launcher = join(work, 'matchday');
writeFileSync(launcher, `#!/bin/sh
[ -n "$MATCHDAY_TRACE" ] && exec strace -f -qq -y -e trace=%file -o "$MATCHDAY_TRACE" '${installedApp}' "$@"
exec '${installedApp}' "$@"
`, { mode: 0o755 });
process.env.MATCHDAY_APP = launcher;
const { startApp, startBackend } = await import('../e2e/lib/harness.mjs');
const { readTexts } = await import('../e2e/lib/texts.mjs');

const field = (name) => run('dpkg-deb', ['-f', deb, name]).trim();
// "a (>= 1), b | c" -> [["a"], ["b", "c"]]
const parseDepends = (text) => text.split(',').map((s) => s.trim()).filter(Boolean)
  .map((alt) => alt.split('|').map((p) => p.trim().split(/[\s(]/)[0].replace(/:[a-z0-9-]+$/, '')));
const depends = parseDepends(field('Depends'));
const directNames = new Set(depends.flat());

// Installed packages with what they provide and depend on, for the closure of the package's Depends.
const installed = new Map();
const providers = new Map();
for (const line of run('dpkg-query', ['-W', '-f', '${db:Status-Abbrev}\t${Package}\t${Essential}\t${Provides}\t${Pre-Depends}, ${Depends}\n']).split('\n')) {
  const [status, name, essential, provides, deps] = line.split('\t');
  if (!status?.startsWith('ii')) continue;
  installed.set(name, { essential: essential === 'yes', deps: parseDepends(deps ?? '') });
  for (const [p] of parseDepends(provides ?? '')) providers.set(p, [...(providers.get(p) ?? []), name]);
}
const resolve = (name) => (installed.has(name) ? [name] : providers.get(name) ?? []);
// What apt brings with the package on a system that has only the essential packages.
function closure() {
  const seen = new Set();
  const queue = [...depends, ...[...installed].filter(([, p]) => p.essential).map(([n]) => [n])];
  while (queue.length) {
    const alternatives = queue.shift();
    const chosen = alternatives.flatMap(resolve)[0];
    if (!chosen || seen.has(chosen)) continue;
    seen.add(chosen);
    queue.push(...installed.get(chosen).deps);
  }
  return seen;
}
const brought = closure();

// The owning package of each path (dpkg -S), also for /lib paths that dpkg records without /usr.
function owners(paths) {
  const out = new Map();
  const ask = (list) => {
    const r = spawnSync('dpkg', ['-S', ...list], { encoding: 'utf8', maxBuffer: 64 << 20 });
    for (const line of r.stdout.split('\n')) {
      const m = line.match(/^([^:,]+)(?::[a-z0-9]+)?(?:, [^:]+)*: (\/.*)$/);
      if (m) out.set(m[2], m[1]);
    }
  };
  ask(paths);
  const missing = paths.filter((p) => !out.has(p) && p.startsWith('/usr/'));
  if (missing.length) {
    const alias = new Map(missing.map((p) => [p.slice(4), p]));
    const before = new Map(out);
    ask([...alias.keys()]);
    for (const [p, pkg] of out) if (!before.has(p) && alias.has(p)) out.set(alias.get(p), pkg);
  }
  return out;
}

const projectVersion = readFileSync(join(buildDir, 'CMakeCache.txt'), 'utf8').match(/^CMAKE_PROJECT_VERSION:STATIC=(.*)$/m)[1];
const iconSizes = [16, 24, 32, 48, 64, 128, 256, 512];

function pngSize(file) {
  const fd = openSync(file, 'r');
  const head = Buffer.alloc(24);
  readSync(fd, head, 0, 24, 0);
  closeSync(fd);
  assert.equal(head.toString('latin1', 1, 4), 'PNG', `${file} is a PNG`);
  return [head.readUInt32BE(16), head.readUInt32BE(20)];
}

test('the package holds the app, its launcher entry, its icons and metadata, and nothing else of the build', () => {
  assert.equal(field('Package'), 'matchday');
  assert.equal(field('Version'), projectVersion);
  const files = run('dpkg-deb', ['-c', deb]).split('\n').filter((l) => l.startsWith('-'))
    .map((l) => l.split(/\s+/).slice(5).join(' ').replace(/^\.\//, '')).sort();
  const expected = [
    'usr/bin/matchday',
    `usr/share/applications/${appId}.desktop`,
    `usr/share/doc/matchday/copyright`,
    `usr/share/dbus-1/services/${appId}.service`,
    `usr/share/metainfo/${appId}.metainfo.xml`,
    `usr/share/icons/hicolor/scalable/apps/${appId}.svg`,
    ...iconSizes.map((s) => `usr/share/icons/hicolor/${s}x${s}/apps/${appId}.png`),
  ].sort();
  assert.deepEqual(files, expected);
  for (const s of iconSizes) {
    assert.deepEqual(pngSize(join(root, `usr/share/icons/hicolor/${s}x${s}/apps/${appId}.png`)), [s, s], `${s}x${s} icon`);
  }
  // QML, texts and images are resources: the installed binary names neither the source nor the build tree.
  const binary = readFileSync(installedApp);
  for (const tree of [sourceDir, buildDir]) assert.equal(binary.includes(Buffer.from(tree)), false, `the binary names ${tree}`);
  assert.match(run('file', ['-b', installedApp]), /stripped/);
  assert.doesNotMatch(run('file', ['-b', installedApp]), /not stripped/);
});

test('the launcher entry and the software-centre entry validate and agree with each other', () => {
  const desktopFile = join(root, `usr/share/applications/${appId}.desktop`);
  const metainfoFile = join(root, `usr/share/metainfo/${appId}.metainfo.xml`);
  const dfv = spawnSync('desktop-file-validate', [desktopFile], { encoding: 'utf8' });
  assert.equal(dfv.status, 0, dfv.stdout + dfv.stderr);
  assert.doesNotMatch(dfv.stdout + dfv.stderr, /error|warning/i);
  for (const args of [['validate', '--no-net', '--strict', metainfoFile], ['validate-tree', '--no-net', '--strict', root]]) {
    const as = spawnSync('appstreamcli', args, { encoding: 'utf8' });
    assert.equal(as.status, 0, `appstreamcli ${args[0]}:\n${as.stdout}${as.stderr}`);
  }

  const entry = Object.fromEntries(readFileSync(desktopFile, 'utf8').split('\n')
    .filter((l) => l.includes('=') && !l.startsWith('#')).map((l) => [l.slice(0, l.indexOf('=')), l.slice(l.indexOf('=') + 1)]));
  for (const key of ['Name', 'Comment', 'GenericName']) {
    for (const lang of ['en', 'vi']) assert.ok(entry[`${key}[${lang}]`], `${key}[${lang}]`);
  }
  assert.notEqual(entry['Comment[vi]'], entry.Comment, 'the Vietnamese comment is translated');
  assert.equal(entry.Icon, appId);
  assert.ok(existsSync(join(root, 'usr/bin', entry.Exec.split(' ')[0])), `Exec=${entry.Exec}`);
  assert.ok(entry.Categories.split(';').includes('Network'), entry.Categories);
  // Phone shells list only the apps whose entry says they fit a phone.
  assert.deepEqual((entry['X-Purism-FormFactor'] ?? '').split(';').filter(Boolean).sort(), ['Mobile', 'Workstation']);
  assert.match(readFileSync(join(root, 'usr/share/doc/matchday/copyright'), 'utf8'), /^MIT License/);
  // D-Bus activation: the bus starts the installed app for the entry's name, and links of the
  // app's scheme open in it.
  assert.equal(entry.DBusActivatable, 'true');
  assert.ok(entry.MimeType.split(';').includes('x-scheme-handler/matchday'), entry.MimeType);
  assert.match(entry.Exec, / %[uU]$/, 'the launcher hands links to the app');
  const service = readFileSync(join(root, `usr/share/dbus-1/services/${appId}.service`), 'utf8');
  assert.match(service, new RegExp(`^Name=${appId.replace(/\./g, '\\.')}$`, 'm'));
  const exec = service.match(/^Exec=(\S+)/m)[1];
  assert.ok(existsSync(join(root, exec)), `the service's Exec=${exec} is the packaged app`);

  const xml = readFileSync(metainfoFile, 'utf8');
  assert.equal(xml.match(/<id>([^<]*)<\/id>/)[1], appId);
  assert.equal(xml.match(/<project_license>([^<]*)</)[1], 'MIT');
  assert.match(readFileSync(join(sourceDir, 'LICENSE'), 'utf8'), /^MIT License\n\nCopyright \(c\) \d{4} The Matchday developers\n/);
  assert.match(xml.match(/<url type="homepage">([^<]*)</)[1], /^https:\/\//);
  assert.equal(xml.match(/<launchable type="desktop-id">([^<]*)</)[1], basename(desktopFile));
  assert.match(xml, /<summary xml:lang="vi">[^<]+</);
  assert.match(xml, /<content_rating type="oars-1\.1">[\s\S]*social-chat[\s\S]*<\/content_rating>/);
  // A software centre shows the app as fit for a phone: a display 360 pixels across is enough
  // (nothing asks for more), and touch is a way to use it.
  const block = (tag) => xml.match(new RegExp(`<${tag}>([\\s\\S]*?)</${tag}>`))?.[1] ?? '';
  const lengths = (tag) => [...block(tag).matchAll(/<display_length compare="([a-z]+)">(\d+)<\/display_length>/g)].map((m) => [m[1], Number(m[2])]);
  assert.deepEqual(lengths('recommends'), [['ge', 360]]);
  assert.deepEqual(lengths('requires').filter(([, px]) => px > 360), []);
  assert.match(block('supports'), /<control>touch<\/control>/);
  // The newest release is this version: a version bump without its release entry fails here.
  assert.equal(xml.match(/<release version="([^"]*)"/)[1], projectVersion);
  const shots = [...xml.matchAll(/<image>([^<]*)<\/image>/g)].map((m) => m[1]);
  assert.ok(shots.length >= 3, `screenshots: ${shots}`);
  for (const url of shots) {
    assert.match(url, /^https:\/\//);
    assert.ok(existsSync(join(sourceDir, 'docs/screenshots', basename(url))), `${url} is a file of docs/screenshots`);
  }
});

test('every library the app links resolves and comes from a package it depends on', () => {
  // readelf reads an ELF file of any architecture; the app's own loader lists what it resolves
  // (what ldd does, for the architecture ldd was built for only).
  const needed = [...run('readelf', ['-d', installedApp]).matchAll(/\(NEEDED\)\s+Shared library: \[([^\]]+)\]/g)].map((m) => m[1]);
  assert.ok(needed.includes('libQt6Quick.so.6') && needed.includes('libqt6keychain.so.1'), `NEEDED: ${needed}`);
  const loader = run('readelf', ['-l', installedApp]).match(/Requesting program interpreter: (\/[^\]]+)\]/)[1];
  assert.ok(existsSync(loader), `the app's loader ${loader} is installed`);
  const ldd = run(loader, ['--list', installedApp]);
  assert.doesNotMatch(ldd, /not found/);
  // "libX.so.6 => /usr/lib/.../libX.so.6 (0x...)", and the loader itself as "/lib64/ld-linux-x86-64.so.2 (0x...)".
  const resolved = new Map();
  for (const m of ldd.matchAll(/^\s*(\S+) => (\/\S+)/gm)) resolved.set(m[1], m[2]);
  for (const m of ldd.matchAll(/^\s*(\/\S+) \(/gm)) resolved.set(basename(m[1]), m[1]);
  const paths = needed.map((lib) => {
    assert.ok(resolved.has(lib), `${lib} in ldd's answer:\n${ldd}`);
    return realpathSync(resolved.get(lib));
  });
  const byPath = owners(paths);
  for (const [i, lib] of needed.entries()) {
    const pkg = byPath.get(paths[i]);
    assert.ok(pkg, `${paths[i]} belongs to a package`);
    assert.ok(directNames.has(pkg), `${lib} comes from ${pkg}, which Depends does not name: ${field('Depends')}`);
  }
});

test('the Wayland platform plugin comes with a package the app depends on', () => {
  const plugin = `/usr/lib/${multiarch}/qt6/plugins/platforms/libqwayland-generic.so`;
  const pkg = owners([plugin]).get(plugin);
  assert.ok(pkg, `${plugin} belongs to no package`);
  assert.ok(directNames.has(pkg), `the Wayland plugin comes from ${pkg}, which Depends does not name: ${field('Depends')}`);
});

// Emoji in names and chat messages are drawn with the colour emoji font the app substitutes for its
// text font (app_shell.cpp): without it they are boxes.
test('the colour emoji font the app falls back to comes with a package it depends on', () => {
  const file = run('fc-match', ['-f', '%{file}', 'Noto Color Emoji']).trim();
  assert.match(basename(file), /^NotoColorEmoji/, `fontconfig gives ${file} for Noto Color Emoji`);
  const pkg = owners([file]).get(file);
  assert.ok(pkg, `${file} belongs to no package`);
  assert.ok(directNames.has(pkg), `${file} comes from ${pkg}, which Depends does not name: ${field('Depends')}`);
});

test('the QML module of every import under qml/ is a package the app depends on', () => {
  const imports = new Set();
  const walk = (dir) => {
    for (const e of readdirSync(dir, { withFileTypes: true })) {
      if (e.isDirectory()) walk(join(dir, e.name));
      else if (e.name.endsWith('.qml')) {
        for (const m of readFileSync(join(dir, e.name), 'utf8').matchAll(/^import\s+([A-Za-z][\w.]*)/gm)) imports.add(m[1]);
      }
    }
  };
  walk(join(sourceDir, 'qml'));
  assert.ok(imports.has('QtQuick'), [...imports].join(' '));
  // The app's own modules (Matchday.Ui: the widget types and the bridge) are built into the executable.
  assert.ok(imports.has('Matchday.Ui'), [...imports].join(' '));
  for (const uri of [...imports]) if (uri === 'Matchday' || uri.startsWith('Matchday.')) imports.delete(uri);
  const qmldirs = [...imports].map((uri) => `${qtQml}/${uri.replaceAll('.', '/')}/qmldir`);
  const byPath = owners(qmldirs);
  for (const [i, uri] of [...imports].entries()) {
    const pkg = byPath.get(qmldirs[i]);
    assert.ok(pkg, `import ${uri}: ${qmldirs[i]} belongs to no package`);
    assert.ok(directNames.has(pkg), `import ${uri} comes from ${pkg}, which Depends does not name`);
  }
});

async function showsHome(app) {
  await app.idle();
  await app.until(async () => (await app.visible('PanelHome')) && (await app.dump('PanelHome/GridTip')).children.length > 0,
    15000, 'the home list');
}

test('the installed app shows the home list from the demo backend, and all it loads comes with the package', async (t) => {
  const backend = await startBackend(t);
  const app = await startApp(t, { ...backend, env: { QML_IMPORT_TRACE: '1' } });
  await showsHome(app);
  // The log-in form brings in the controls (QtQuick.Controls and its style).
  assert.equal((await app.send({ tap: 'PanelMain/BtnLogin' })).ok, true);
  await app.until(async () => app.visible('PanelLogin'), 10000, 'the log-in screen');
  await app.send({ run: 200 });

  const mapped = [...new Set(readFileSync(`/proc/${app.child.pid}/maps`, 'utf8').split('\n')
    .map((l) => l.split(/\s+/).slice(5).join(' ')).filter((p) => p.startsWith('/')))];
  // The QML modules the engine found on disk: loaded from there, or located there while their
  // libraries' built-in copy was used (QtQml, QtQuick).
  const qmldirs = [...new Set([...app.stderr().matchAll(/(?:loaded|found at) "(\/[^"]*\/qmldir)"/g)].map((m) => m[1]))];
  await app.quit();

  for (const p of mapped) {
    for (const tree of [sourceDir, buildDir]) assert.ok(!p.startsWith(tree + '/'), `the app maps ${p}`);
  }
  const loaded = [...mapped.filter((p) => p !== installedApp && !p.startsWith(root + '/') && /\.so(\.|$)|\.(ttf|otf|ttc)$/.test(p)), ...qmldirs];
  assert.ok(loaded.some((p) => /NotoSans-Regular\.ttf$/.test(p)), 'the app draws with Noto Sans');
  // The installed app draws with its own font configuration: Noto Sans and Noto Color Emoji only.
  assert.match(app.debugLog(), /Fonts: the app's own font configuration/);
  const fonts = loaded.filter((p) => /\.(ttf|otf|ttc)$/.test(p));
  assert.ok(fonts.every((p) => /\/(NotoSans-[A-Za-z]+|NotoColorEmoji)\.ttf$/.test(p)), `fonts loaded: ${fonts}`);
  assert.ok(qmldirs.some((p) => p.endsWith('QtQuick/Controls/qmldir')), `QML modules loaded: ${qmldirs}`);
  const byPath = owners(loaded);
  const loadedPackages = new Set();
  for (const p of loaded) {
    const pkg = byPath.get(p);
    assert.ok(pkg, `${p} belongs to no package`);
    assert.ok(brought.has(pkg), `${p} comes from ${pkg}, which the package's dependencies do not bring`);
    loadedPackages.add(pkg);
  }
  // Each QML module named by hand is one the app loads: the list stays what the app needs.
  for (const name of directNames) {
    if (name.startsWith('qml6-module-')) assert.ok(loadedPackages.has(name), `Depends names ${name}, which the app never loads`);
  }
});

// Paths an strace log of file calls names, with whether the call writes (creates, changes or removes).
// A name relative to a folder's descriptor (openat, renameat) is joined to the folder's path, which
// strace -y prints after the descriptor: `3</home/u/.cache/offline>`. One relative to the working
// directory (AT_FDCWD) stays relative, and fails the test.
function tracedPaths(log) {
  const writing = /^(mkdir|mkdirat|rename|renameat2?|unlink|unlinkat|rmdir|symlink|symlinkat|link|linkat|chmod|fchmodat|truncate|creat|utimensat)$/;
  const out = [];
  for (const line of readFileSync(log, 'utf8').split('\n')) {
    const m = line.match(/^\d+\s+([a-z0-9_]+)\((?:(?:AT_FDCWD(?:<[^>]*>)?|\d+(?:<([^>]*)>)?), )?"([^"]*)"(.*)$/);
    if (!m || m[1] === 'getcwd') continue;
    const [, call, folder, name, rest] = m;
    const path = atFolder(folder, name);
    const write = writing.test(call) || (/^open(at)?$/.test(call) && /O_WRONLY|O_RDWR|O_CREAT|O_TRUNC/.test(rest));
    out.push({ call, path, write });
    // rename and link name their target second; a file made unnamed is linked from /proc/self/fd/N.
    const target = rest.match(/^, (?:(?:AT_FDCWD(?:<[^>]*>)?|\d+(?:<([^>]*)>)?), )?"([^"]*)"/);
    if (write && target) out.push({ call, path: atFolder(target[1], target[2]), write });
  }
  return out;
}

function atFolder(folder, name) {
  return folder && name !== '' && !name.startsWith('/') ? `${folder}/${name}` : name;
}

test('the installed app takes its server addresses from the settings file, reads nothing of the source or build tree and writes only in its user\'s folders', { skip: noTrace ?? false }, async (t) => {
  const backend = await startBackend(t);
  const home = mkdtempSync(join(work, 'home-'));
  const settings = join(home, '.config/Matchday/matchday/settings.ini');
  mkdirSync(dirname(settings), { recursive: true });
  writeFileSync(settings, `[server]\nurl=${backend.rest}\nchat_url=${backend.chat}\n`);
  const trace = join(work, 'files.trace');
  const runtime = join(home, 'run');
  mkdirSync(runtime, { mode: 0o700 });
  const app = await startApp(t, { home, env: { MATCHDAY_TRACE: trace, XDG_RUNTIME_DIR: runtime } });
  await showsHome(app);
  assert.equal((await app.send({ state: true })).url, backend.rest);
  // Its texts come from the translations in its resources: super tips, logged out, ask to log in.
  assert.equal((await app.send({ tap: 'PanelMain/BtnTips' })).ok, true);
  await app.until(async () => app.visible('PanelThongBaoLogin'), 10000, 'the log-in notice');
  assert.equal(await app.text('PanelThongBaoLogin/lblThongBao'), readTexts(sourceDir).NeedLogin.English);
  assert.equal((await app.send({ tap: 'PanelMain/BtnLogin' })).ok, true);
  await app.until(async () => app.visible('PanelLogin'), 10000, 'the log-in screen');
  await app.quit();

  const paths = tracedPaths(trace);
  assert.ok(paths.some((p) => p.path === settings), 'the trace shows the settings file being read');
  const log = join(home, '.local/share/Matchday/matchday/logs/debug.log');
  assert.ok(paths.some((p) => p.write && p.path === log), 'the trace shows the debug log being written');
  for (const { call, path } of paths) {
    // Relative paths would resolve against the working directory, which under ctest is the build tree.
    assert.ok(path === '' || path.startsWith('/'), `${call}("${path}")`);
    for (const tree of [sourceDir, buildDir]) assert.ok(!path.startsWith(tree + '/') && path !== tree, `${call}("${path}")`);
  }
  for (const { call, path } of paths.filter((p) => p.write && !p.path.startsWith('/proc/self/fd/'))) {
    assert.ok(path.startsWith(home + '/') || path.startsWith('/dev/'), `${call}("${path}") is outside the user's folders`);
  }
  assert.ok(existsSync(log), 'debug log under XDG_DATA_HOME');
});

// Light or dark as the desktop says (its XDG portal, here tests/portal/fake_portal on a private bus),
// followed while the installed app runs; and the About page names the version and the Qt it runs on.
test('the installed app follows the desktop\'s light or dark preference and names its version', async (t) => {
  const { privateBus } = await import('../e2e/lib/bus.mjs');
  const { readPng, meanLuminance } = await import('../e2e/lib/png.mjs');
  const bus = await privateBus(t);
  const portal = spawn(process.env.MATCHDAY_FAKE_PORTAL ?? join(buildDir, 'tests/fake_portal'), ['2'], {
    stdio: ['pipe', 'pipe', 'inherit'], env: { ...process.env, DBUS_SESSION_BUS_ADDRESS: bus.address },
  });
  t.after(() => portal.kill('SIGTERM'));
  await new Promise((resolve, reject) => {
    portal.stdout.once('data', resolve);
    portal.once('exit', (code) => reject(new Error(`fake_portal exited with ${code}`)));
  });
  const backend = await startBackend(t);
  const app = await startApp(t, { ...backend, env: { DBUS_SESSION_BUS_ADDRESS: bus.address } });
  await showsHome(app);
  const brightness = async () => {
    const file = join(work, `look-${Date.now()}.png`);
    assert.equal((await app.send({ screenshot: file })).ok, true);
    return meanLuminance(readPng(file));
  };
  await app.until(async () => (await brightness()) > 0.5, 10000, 'the light palette the portal asks for');
  portal.stdin.write('1\n');  // the desktop turns dark
  await app.until(async () => (await brightness()) < 0.2, 10000, 'the dark palette once the portal announces it');

  assert.equal((await app.send({ call: 'PanelOption.ClickAbout' })).ok, true);
  await app.until(async () => app.visible('PanelAbout'), 10000, 'the About page');
  assert.equal(await app.text('PanelAbout/lblVersion'), projectVersion);
  const qt = run('dpkg-query', ['-W', '-f', '${Version}', `libqt6core6:${debArch}`]);
  const shown = await app.text('PanelAbout/lblQtVersion');
  assert.ok(shown && qt.startsWith(shown), `the About page names Qt ${shown}; the system's is ${qt}`);
  await app.quit();
});

// The desktop tests (one app per session, links, no session bus) against the installed app.
test('the installed app hands over to the session\'s app, opens tips\' links and runs without a bus', () => {
  // NODE_TEST_CONTEXT would make the inner run report to this one's runner instead of printing.
  const { NODE_TEST_CONTEXT, ...env } = process.env;
  const r = spawnSync('node', ['--test', join(sourceDir, 'tests/e2e/desktop.test.mjs')], {
    encoding: 'utf8', env: { ...env, MATCHDAY_APP: installedApp }, timeout: 200000,
  });
  assert.equal(r.status, 0, `${r.stdout}\n${r.stderr}`);
  assert.match(r.stdout, /# fail 0/);
});

// A real X window (Xvfb, the xcb platform): the installed app opens where the settings file says,
// and a place no screen shows is fitted afresh and kept so.
test('the installed app opens its window where it was, within the screen', async (t) => {
  const fdFile = join(work, 'xvfb-display');
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1024x768x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'ignore', openSync(fdFile, 'w')] });
  t.after(() => xvfb.kill('SIGTERM'));
  let display = '';
  for (let i = 0; i < 100 && !display; ++i) {
    await new Promise((r) => setTimeout(r, 50));
    display = readFileSync(fdFile, 'utf8').trim();
  }
  assert.ok(display, 'Xvfb gave a display');
  const backend = await startBackend(t);
  const placeAfter = async (geometry) => {
    const home = mkdtempSync(join(work, 'home-'));
    const settings = join(home, '.config/Matchday/matchday/settings.ini');
    mkdirSync(dirname(settings), { recursive: true });
    writeFileSync(settings, `[window]\ngeometry=${geometry}\n`);
    const app = await startApp(t, { ...backend, home, env: { DISPLAY: `:${display}`, QT_QPA_PLATFORM: 'xcb' } });
    await showsHome(app);
    await app.send({ run: 800 });  // the place is written 400 ms after the window settles
    await app.quit();
    const text = readFileSync(settings, 'utf8');
    assert.match(text, /^maximized=0$/m, `the app wrote its window's state:\n${text}`);
    const kept = text.match(/^geometry="?([-\d, ]+)"?$/m);  // the file's list form too: 130, 40, 420, 700
    assert.ok(kept, `the app wrote its window's place:\n${text}`);
    return kept[1].split(/,\s*/).map(Number);
  };
  assert.deepEqual(await placeAfter('130,40,420,700'), [130, 40, 420, 700]);
  const [x, y, w, h] = await placeAfter('3000,3000,420,700');
  assert.ok(x >= 0 && y >= 0 && x + w <= 1024 && y + h <= 768, `fitted into the screen: ${[x, y, w, h]}`);
});

// D-Bus activation, as a desktop launches the entry (DBusActivatable=true): the session bus starts
// the installed app from the packaged service file when its name is asked for; a later launch with a
// tip's link hands it over to that app and ends.
test('the session bus starts the installed app for its name, and a link reaches it', async (t) => {
  const backend = await startBackend(t);
  const home = mkdtempSync(join(work, 'home-'));
  const settings = join(home, '.config/Matchday/matchday/settings.ini');
  mkdirSync(dirname(settings), { recursive: true });
  writeFileSync(settings, `[server]\nurl=${backend.rest}\nchat_url=${backend.chat}\n`);
  // The packaged service file, its Exec pointed into the unpacked root, where a session bus looks
  // first: the user's own data folder.
  const services = join(home, '.local/share/dbus-1/services');
  mkdirSync(services, { recursive: true });
  const service = readFileSync(join(root, `usr/share/dbus-1/services/${appId}.service`), 'utf8');
  writeFileSync(join(services, `${appId}.service`), service.replace(/^Exec=(\S+)/m, (line, exec) => `Exec=${join(root, exec)}`));
  // What the bus starts inherits the bus's environment: the user's folders, no display.
  const { DBUS_SESSION_BUS_ADDRESS, ...outer } = process.env;  // the suite's bus
  const env = {
    ...outer, HOME: home, XDG_CONFIG_HOME: join(home, '.config'), XDG_DATA_HOME: join(home, '.local/share'),
    XDG_CACHE_HOME: join(home, '.cache'), QT_QPA_PLATFORM: 'offscreen',
  };
  const daemon = spawn('dbus-daemon', ['--session', '--nofork', '--print-address=1'], { stdio: ['ignore', 'pipe', 'ignore'], env });
  t.after(() => daemon.kill('SIGTERM'));
  const address = await new Promise((resolve, reject) => {
    daemon.stdout.once('data', (d) => resolve(String(d).split('\n')[0]));
    daemon.once('exit', (code) => reject(new Error(`dbus-daemon exited with ${code}`)));
  });
  const bus = (...args) => spawnSync('dbus-send', [`--bus=${address}`, '--print-reply', ...args], { encoding: 'utf8' });
  const started = bus('--dest=org.freedesktop.DBus', '/', 'org.freedesktop.DBus.StartServiceByName', `string:${appId}`, 'uint32:0');
  assert.equal(started.status, 0, started.stderr);
  assert.match(started.stdout, /uint32 1/, 'the bus started the app');
  const pid = Number(bus('--dest=org.freedesktop.DBus', '/', 'org.freedesktop.DBus.GetConnectionUnixProcessID', `string:${appId}`)
    .stdout.match(/uint32 (\d+)/)[1]);
  t.after(() => { try { process.kill(pid, 'SIGTERM'); } catch {} });
  assert.equal(realpathSync(`/proc/${pid}/exe`), realpathSync(installedApp), 'the name is the installed app\'s');

  const log = join(home, '.local/share/Matchday/matchday/logs/debug.log');
  const second = spawnSync(installedApp, ['matchday://tip/1002'], { encoding: 'utf8', env: { ...env, DBUS_SESSION_BUS_ADDRESS: address }, timeout: 20000 });
  assert.equal(second.status, 0, `the second launch hands over and ends: ${second.stderr}`);
  const end = Date.now() + 15000;
  while (!(existsSync(log) && readFileSync(log, 'utf8').includes('link opens tip 1002'))) {
    assert.ok(Date.now() < end, 'the activated app opens the handed-over link');
    await new Promise((r) => setTimeout(r, 100));
  }
});
