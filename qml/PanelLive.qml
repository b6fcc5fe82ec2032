import QtQuick

// Still a placeholder: the screen's title until its content arrives.
Placeholder {
    panel: bridge.find("PanelLive")
    titleKey: "TabLive"
    iconName: "live"
    overBar: true
}
