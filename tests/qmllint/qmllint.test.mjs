// qmllint over every QML file of qml/, against the build's own QML modules (Matchday.Ui: Widget,
// RowModel, the Bridge singleton; the screen modules' generated qmldirs, Matchday.Controls' with the
// Theme singleton), so that a misspelt
// widget property, an unknown type, an unqualified name or a value of the wrong type fails here
// instead of turning silently into undefined at run time.
//
//   node --test tests/qmllint/qmllint.test.mjs      (MATCHDAY_QMLLINT, MATCHDAY_QML_IMPORTS: ctest sets them)
//
// Every warning fails except two that Qt 6.4's qmllint gives for code that is right:
// - an unqualified access to an id of the same file from inside a delegate or inline component: 6.4
//   cannot tell that a component runs in its file's context (6.5's `pragma ComponentBehavior: Bound`
//   says so). Only names that are ids of the file are let through; a misspelt id still fails.
// - `Qt.callLater` described as a QJSValue property: Qt 6.4's own description of its global object.
// An id given inside a deferred property (a popup's contentItem) is told, not failed: it costs that
// property's deferral, nothing else.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';

const root = new URL('../..', import.meta.url).pathname;
const qmlDir = join(root, 'qml');
const qmllint = process.env.MATCHDAY_QMLLINT ?? '/usr/lib/qt6/bin/qmllint';
const imports = process.env.MATCHDAY_QML_IMPORTS ?? join(root, 'build/qml');

function qmlFiles(dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? qmlFiles(join(dir, e.name)) : e.name.endsWith('.qml') ? [join(dir, e.name)] : []);
}

// A file of a screen module (qml/tips/TipRow.qml) is linted as its module holds it, the build's copy
// beside the generated qmldir (Matchday/Tips/TipRow.qml under the import folder), so that its own
// module's types (Theme, a singleton) read as the module declares them; Main.qml, the window, stands
// alone. The copy must be the source's: a stale build fails here.
function asInModule(file) {
  const folder = relative(qmlDir, file).split('/');
  if (folder.length < 2) return file;
  const copy = join(imports, 'Matchday', folder[0][0].toUpperCase() + folder[0].slice(1), ...folder.slice(1));
  let held = '';
  try { held = readFileSync(copy, 'utf8'); } catch { /* told below */ }
  assert.equal(held, readFileSync(file, 'utf8'), `${copy} is not ${relative(root, file)} (build the qml modules)`);
  return copy;
}

// The findings of qmllint on `files`, each { file, line, column, name, message } (name: the identifier
// the finding points at).
function lint(files) {
  const out = join(mkdtempSync(join(tmpdir(), 'qmllint-')), 'findings.json');
  try {
    const run = spawnSync(qmllint, ['-I', imports, '--deferred-property-id', 'info', '--json', out, ...files], { encoding: 'utf8' });
    assert.equal(run.error, undefined, `${qmllint} did not run: ${run.error}`);
    const report = JSON.parse(readFileSync(out, 'utf8'));
    return report.files.flatMap((f) => {
      const lines = readFileSync(f.filename, 'utf8').split('\n');
      return f.warnings.filter((w) => w.type !== 'info').map((w) => ({
        file: f.filename, line: w.line, column: w.column, message: w.message,
        name: (lines[w.line - 1] ?? '').slice(w.column - 1).match(/^[A-Za-z_]\w*/)?.[0] ?? '',
      }));
    });
  } finally {
    rmSync(join(out, '..'), { recursive: true, force: true });
  }
}

const idsOf = (file) => new Set([...readFileSync(file, 'utf8').matchAll(/(?:^|[{;])\s*id:\s*(\w+)/gm)].map((m) => m[1]));

function mattering(findings) {
  const ids = new Map();
  return findings.filter((f) => {
    if (f.message.startsWith('Property "callLater" is a QJSValue property')) return false;
    if (f.message === 'Unqualified access') {
      if (!ids.has(f.file)) ids.set(f.file, idsOf(f.file));
      if (ids.get(f.file).has(f.name)) return false;
    }
    return true;
  });
}

const show = (findings) => findings.map((f) => `${relative(root, f.file)}:${f.line}:${f.column}: ${f.message} (${f.name})`).join('\n');

test('every QML file of the app passes qmllint', () => {
  const files = qmlFiles(qmlDir);
  assert.ok(files.length > 40, `only ${files.length} QML files found under ${qmlDir}`);
  const findings = mattering(lint(files.map(asInModule)));
  assert.equal(findings.length, 0, `qmllint:\n${show(findings)}`);
});

// The check above is only as good as the types qmllint knows: a screen-like file with the mistakes
// it is there to catch must fail, each for its own reason.
test('a misspelt widget property, a misspelt id and an unknown name fail', () => {
  const dir = mkdtempSync(join(tmpdir(), 'qmllint-probe-'));
  try {
    const file = join(dir, 'Probe.qml');
    writeFileSync(file, `import QtQuick
import Matchday.Ui
import Matchday.Controls

BaseScreen {
    id: probe
    panelName: "PanelFAQ"
    property Widget title: w("lblTitle")
    property string caption: title ? title.txet : ""
    property color tint: Theme.acent
    property bool open: Bridge.socialPromptOpn
    property int rows: prob.panel ? 1 : 0
    property var stray: contextBridge.find("PanelFAQ")
    ListView {
        model: 3
        delegate: Item { property string name: probe.panel ? probe.panel.name : "" }
    }
}
`);
    const findings = mattering(lint([file]));
    const about = (text) => findings.filter((f) => f.message.includes(text) || f.name === text);
    assert.equal(about('txet').length, 1, show(findings));
    assert.equal(about('acent').length, 1, show(findings));
    assert.equal(about('socialPromptOpn').length, 1, show(findings));
    assert.equal(about('prob').length, 1, show(findings));
    assert.equal(about('contextBridge').length, 1, show(findings));
    assert.equal(findings.length, 5, `only the five mistakes: ${show(findings)}`);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});

// Colours come from Theme alone, so that its palettes restyle every screen: a colour written
// anywhere else in qml/ (a hex text or a named colour) fails here, with where it stands.
const colourLiteral = /"(#[0-9A-Fa-f]{3,8}|white|black|red|green|blue|yellow|gray|grey|orange|purple)"/g;

function colourLiterals(files) {
  return files.filter((f) => !f.endsWith(join('controls', 'Theme.qml'))).flatMap((f) =>
    readFileSync(f, 'utf8').split('\n').flatMap((line, i) =>
      [...line.matchAll(colourLiteral)].map((m) => `${relative(root, f)}:${i + 1}: ${m[0]}`)));
}

test('no QML file but Theme.qml writes a colour', () => {
  const found = colourLiterals(qmlFiles(qmlDir));
  assert.deepEqual(found, [], `colours outside Theme.qml:\n${found.join('\n')}`);
});

test('the colour check sees hex and named colours and lets Theme and "transparent" be', () => {
  const dir = mkdtempSync(join(tmpdir(), 'colours-'));
  try {
    writeFileSync(join(dir, 'Probe.qml'), 'Rectangle { color: "#1B2D48"; border.color: "white"; Rectangle { color: "transparent" } }\n');
    writeFileSync(join(dir, 'Other.qml'), 'Text { color: Theme.textPrimary; styleColor: "#40000000" }\n');
    const found = colourLiterals([join(dir, 'Probe.qml'), join(dir, 'Other.qml')]);
    assert.deepEqual(found.map((f) => f.replace(/^.*\//, '')),
      ['Probe.qml:1: "#1B2D48"', 'Probe.qml:1: "white"', 'Other.qml:1: "#40000000"']);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});
