# Sourced by the test scripts inside their private session bus: a throw-away home with an unlocked
# keyring (secrets component), so the keystore tests run and nothing touches the real profile.
export HOME="${MATCHDAY_TEST_HOME:-$(mktemp -d)}"
export XDG_DATA_HOME="$HOME/.local/share" XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
eval "$(printf 'matchday-test' | gnome-keyring-daemon --unlock --components=secrets 2>/dev/null)" || true
export GNOME_KEYRING_CONTROL GNOME_KEYRING_PID 2>/dev/null || true
export QT_QPA_PLATFORM=offscreen
