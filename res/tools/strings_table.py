"""The string table of Resources.dll, by number."""

STRINGS = {
    # Champion types: the type filter check boxes and the champion's type line.
    244: "全部",
    245: "战士",
    246: "坦克",
    247: "法师",
    248: "刺客",
    249: "射手",
    320: "辅助",
    250: "近战",
    251: "远程",
    252: "新手",
    253: "高手",
    254: "无蓝",
    # Champion page tabs.
    319: "全部英雄",
    324: "已有方案",
    # Item browser sub-filters: defence, attack, magic, movement, tools.
    330: "生命值",
    331: "生命回复",
    332: "护甲",
    333: "魔法抗性",
    436: "韧性",
    334: "攻击力",
    335: "暴击",
    336: "攻击速度",
    337: "生命偷取",
    338: "法力值",
    341: "法术强度",
    339: "法力回复",
    340: "冷却缩减",
    437: "法术吸血",
    441: "鞋子",
    442: "其他移速",
    438: "消耗品",
    439: "金币收益",
    440: "视野",
    # Price caption of item entries and tooltips.
    342: "价格",
    # Plan sources.
    343: "默认出装",
    344: "推荐出装",
    353: "我的方案",
    # Plan editor confirmations and the apply button.
    347: "方案已保存。",
    348: "应用到游戏",
}
