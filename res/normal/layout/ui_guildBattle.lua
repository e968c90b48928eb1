-- ui_guildBattle: the island guild war's head-up screen (GuildBattleUI): morale, score, cooldown, time left, the guild's islands and the commands (repair, trustee, clear, home, rules, ranking, formation);
-- the broadcast marquee, the column of quick messages and the chat red flag.
-- names: topLeft topLeft/txt_morale topLeft/txt_score topLeft/huadong topLeft/quickMsg bottomLeft bottomLeft/chat_flag topRight topRight/txt_cd topRight/txt_left topRight/batteInfo topRight/batteInfo/rank topRight/batteInfo/score topRight/batteInfo/island bottomRight bottomRight/btn_blood bottomRight/btn_blood/btn bottomRight/btn_blood/txt_name bottomRight/btn_blood/zuan bottomRight/btn_blood/txt_desc bottomRight/btn_auto bottomRight/btn_auto/btn bottomRight/btn_auto/txt_name bottomRight/btn_clear bottomRight/btn_clear/btn bottomRight/btn_clear/txt_name bottomRight/btn_return bottomRight/btn_return/btn bottomRight/btn_return/txt_name bottomRight/btn_desc bottomRight/btn_desc/btn bottomRight/btn_desc/txt_name bottomRight/btn_paihangbang bottomRight/btn_paihangbang/btn bottomRight/btn_paihangbang/txt_name bottomRight/btn_marine bottomRight/btn_marine/btn bottomRight/btn_marine/txt_name
local layout = {
  children = {
    { name = "topLeft", type = "node", x = 0, y = 0, children = {
      { name = "txt_morale", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 20, y = -30, width = 320, height = 28 },
      { name = "txt_score", type = "label", text = "", size = 20, align = "left", color = 0xFFD200FF, shadow = 1, x = 20, y = -62, width = 320, height = 28 },
      { name = "huadong", type = "node", x = 568, y = -140 },
      { name = "quickMsg", type = "node", x = 20, y = -150 }
    } },
    { name = "bottomLeft", type = "node", x = 0, y = 0, children = {
      { name = "chat_flag", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = 85, y = 85 }
    } },
    { name = "topRight", type = "node", x = 0, y = 0, children = {
      { name = "txt_cd", type = "label", text = "", size = 20, align = "left", color = 0xFFEB0FFF, shadow = 1, x = -240, y = -30, width = 200, height = 28 },
      { name = "txt_left", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -240, y = -62, width = 200, height = 28 },
      { name = "batteInfo", type = "node", x = -240, y = -100, children = {
        { name = "rank", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 0, y = 0, width = 220, height = 26 },
        { name = "score", type = "label", text = "", size = 18, align = "left", color = 0xFFD200FF, shadow = 1, x = 0, y = -28, width = 220, height = 26 },
        { name = "island", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 0, y = -70, width = 220, height = 56 }
      } }
    } },
    { name = "bottomRight", type = "node", x = 0, y = 0, children = {
      { name = "btn_blood", type = "node", x = -320, y = 110, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Repair", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 },
        { name = "zuan", type = "sprite", img = "ui_common/gem.png", x = -30, y = 42 },
        { name = "txt_desc", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 42, width = 140, height = 24 }
      } },
      { name = "btn_auto", type = "node", x = -170, y = 110, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Trustee", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
      } },
      { name = "btn_clear", type = "node", x = -320, y = 50, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Clear", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
      } },
      { name = "btn_return", type = "node", x = -170, y = 50, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Home", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
      } },
      { name = "btn_desc", type = "node", x = -470, y = 50, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Rules", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
      } },
      { name = "btn_paihangbang", type = "node", x = -470, y = 110, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Ranking", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
      } },
      { name = "btn_marine", type = "node", x = -170, y = 170, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Formation", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
      } }
    } }
  },
}
return layout
