import QtQuick

// Still a placeholder: the screen's title until its content arrives.
Placeholder {
    panel: bridge.find("PanelFeedback")
    titleKey: "Feedback"
    iconName: "thumb"
    overBar: false
}
