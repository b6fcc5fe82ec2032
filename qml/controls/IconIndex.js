// Written by bench/render_icons: pre-rendered icons, by name/size/stroke/colour.
.pragma library

var files = {
    "home/22/2/#22c55e": "home_22_2_22c55e.png",
    "home/22/2/#8798b5": "home_22_2_8798b5.png",
    "calendar/22/2/#22c55e": "calendar_22_2_22c55e.png",
    "calendar/22/2/#8798b5": "calendar_22_2_8798b5.png",
    "star/22/2/#22c55e": "star_22_2_22c55e.png",
    "star/22/2/#8798b5": "star_22_2_8798b5.png",
    "live/22/2/#22c55e": "live_22_2_22c55e.png",
    "live/22/2/#8798b5": "live_22_2_8798b5.png",
    "chat/22/2/#22c55e": "chat_22_2_22c55e.png",
    "chat/22/2/#8798b5": "chat_22_2_8798b5.png",
    "menu/22/2/#22c55e": "menu_22_2_22c55e.png",
    "menu/22/2/#8798b5": "menu_22_2_8798b5.png",
    "user/20/2/#0b1422": "user_20_2_0b1422.png",
    "ball/26/1.6/#ffffff": "ball_26_1p6_ffffff.png",
    "ball/56/1.4/#8798b5": "ball_56_1p4_8798b5.png",
    "clock/14/2/#9db0cc": "clock_14_2_9db0cc.png",
    "shield/20/2/#4f8ef7": "shield_20_2_4f8ef7.png",
    "shield/20/2/#f2994a": "shield_20_2_f2994a.png",
    "coin/16/2/#f5b83d": "coin_16_2_f5b83d.png",
    "chevron/18/2/#9db0cc": "chevron_18_2_9db0cc.png",
};

function file(name, width, height, stroke, colour) {
    if (width !== height) return "";
    return files[name + "/" + width + "/" + stroke + "/" + colour] || "";
}
