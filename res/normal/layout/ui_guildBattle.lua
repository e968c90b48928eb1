-- ui_guildBattle: the island guild war's head-up screen (GuildBattleUI): the player block (camp, head, name, level, power, rank, morale, merit), cooldown, time left, the guild's standing, the operations toggle with the repair,
-- the commands (rules, reports, rewards, ranking, formation, home, trustee, clear) and their toggle; the broadcast marquee, the column of quick messages, the chat button and its red flag.
-- names: topLeft topLeft/huadong topLeft/quickMsg bottomLeft bottomLeft/chat_flag topRight topRight/cd topRight/cd/txt_cdTimeTitle topRight/cd/txt_cdTime topRight/leftTimePanel topRight/leftTimePanel/txt_leftTitle topRight/leftTimePanel/txt_leftTime topRight/batteInfo topRight/batteInfo/rank topRight/batteInfo/score topRight/batteInfo/island bottomRight bottomRight/btn_auto bottomRight/btn_auto/btn bottomRight/btn_auto/txt_name bottomRight/btn_clear bottomRight/btn_clear/btn bottomRight/btn_clear/txt_name bottomRight/btn_return bottomRight/btn_return/btn bottomRight/btn_return/txt_name bottomRight/btn_desc bottomRight/btn_desc/btn bottomRight/btn_desc/txt_name bottomRight/btn_paihangbang bottomRight/btn_paihangbang/btn bottomRight/btn_paihangbang/txt_name bottomRight/btn_marine bottomRight/btn_marine/btn bottomRight/btn_marine/txt_name topLeft/headImg topLeft/headImg/btn topLeft/zhenying topLeft/txt_userName topLeft/txt_user_lvl topLeft/txt_fighting_capacity topLeft/military topLeft/txt_shiqiTitle topLeft/txt_shiqil_1 topLeft/txt_shiqil topLeft/txt_zhangongTitle topLeft/txt_jungong bottomLeft/btn_chat bottomLeft/btn_chat/bg bottomLeft/btn_chat/btn_chat bottomLeft/btn_chat/txt_name topRight/optBtn topRight/optBtn/btn topRight/optBtn/img topRight/optBtn/img_2 topRight/optPanel topRight/optPanel/txt_blood topRight/optPanel/btn_blood topRight/optPanel/btn_blood/btn topRight/optPanel/btn_blood/zuan topRight/optPanel/btn_blood/txt_name topRight/optPanel/btn_blood/txt_desc bottomRight/btn_zhanbao bottomRight/btn_zhanbao/btn bottomRight/btn_zhanbao/txt_name bottomRight/btn_jiangli bottomRight/btn_jiangli/btn bottomRight/btn_jiangli/txt_name middle middle/txt middle/btn middle/btn/btn_red middle/btn/txt_name bottomRightBtn bottomRightBtn/btn bottomRightBtn/img bottomRightBtn/img_2
local layout = {
  children = {
    { name = "topLeft", type = "node", x = 0, y = 0, children = {
      { name = "headImg", type = "node", x = 55, y = -55, children = {
        { name = "btn", type = "btn", img_normal = "ui_main/ui_main_head_frame.png", img_down = "ui_main/ui_main_head_frame_press.png", x = 0, y = 0 }
      } },
      { name = "zhenying", type = "node", x = 100, y = -25 },
      { name = "txt_userName", type = "label", text = "Captain", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 115, y = -28, width = 180, height = 26 },
      { name = "txt_user_lvl", type = "label", text = "1", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 20, y = -100, width = 60, height = 24 },
      { name = "txt_fighting_capacity", type = "label", text = "Power 0", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 115, y = -58, width = 200, height = 24 },
      { name = "military", type = "node", x = 370, y = -28 },
      { name = "txt_shiqiTitle", type = "label", text = "Morale", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 115, y = -88, width = 70, height = 24 },
      { name = "txt_shiqil_1", type = "label", text = "0", size = 18, align = "right", color = 0xFFFFFFFF, shadow = 1, x = 185, y = -88, width = 50, height = 24 },
      { name = "txt_shiqil", type = "label", text = "/0", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 237, y = -88, width = 60, height = 24 },
      { name = "txt_zhangongTitle", type = "label", text = "Merit", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 300, y = -88, width = 60, height = 24 },
      { name = "txt_jungong", type = "label", text = "0", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 360, y = -88, width = 70, height = 24 },
      { name = "huadong", type = "node", x = 568, y = -140 },
      { name = "quickMsg", type = "node", x = 20, y = -150 }
    } },
    { name = "bottomLeft", type = "node", x = 0, y = 0, children = {
      { name = "btn_chat", type = "node", x = 60, y = 60, children = {
        { name = "bg", type = "sprite", img = "ui_main/ui_main_chat_bg.png", x = 0, y = 0 },
        { name = "btn_chat", type = "btn", img_normal = "ui_main/ui_main_chat_btn.png", img_down = "ui_main/ui_main_chat_btn_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Chat", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -50, y = -40, width = 100, height = 24 }
      } },
      { name = "chat_flag", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = 85, y = 85 }
    } },
    { name = "topRight", type = "node", x = 0, y = 0, children = {
      { name = "cd", type = "node", x = -240, y = -30, children = {
        { name = "txt_cdTimeTitle", type = "label", text = "Cooldown", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 0, y = 0, width = 110, height = 28 },
        { name = "txt_cdTime", type = "label", text = "0 s", size = 20, align = "left", color = 0xFFEB0FFF, shadow = 1, x = 115, y = 0, width = 100, height = 28 }
      } },
      { name = "leftTimePanel", type = "node", x = -240, y = -62, children = {
        { name = "txt_leftTitle", type = "label", text = "Ends in", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 0, y = 0, width = 110, height = 28 },
        { name = "txt_leftTime", type = "label", text = "00:00", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 115, y = 0, width = 100, height = 28 }
      } },
      { name = "batteInfo", type = "node", x = -240, y = -100, children = {
        { name = "rank", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 0, y = 0, width = 220, height = 26 },
        { name = "score", type = "label", text = "", size = 18, align = "left", color = 0xFFD200FF, shadow = 1, x = 0, y = -28, width = 220, height = 26 },
        { name = "island", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 0, y = -70, width = 220, height = 56 }
      } },
      { name = "optBtn", type = "node", x = -330, y = -215, children = {
        { name = "btn", type = "btn", img_normal = "ui_dramaEnconter/ui_drama_arrow.png", img_down = "ui_dramaEnconter/ui_drama_arrow_press.png", x = 0, y = 0 },
        { name = "img", type = "sprite", img = "ui_dramaEnconter/ui_drama_arrow.png", x = 0, y = 0 },
        { name = "img_2", type = "sprite", img = "ui_dramaEnconter/ui_drama_arrow_press.png", x = 0, y = 0 }
      } },
      { name = "optPanel", type = "node", x = -150, y = -215, children = {
        { name = "txt_blood", type = "label", text = "Repair", size = 16, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -140, y = 0, width = 70, height = 24 },
        { name = "btn_blood", type = "node", x = 60, y = 0, children = {
          { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
          { name = "zuan", type = "sprite", img = "ui_common/gem.png", x = -40, y = 0 },
          { name = "txt_name", type = "label", text = "20", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -20, y = 0, width = 80, height = 28 },
          { name = "txt_desc", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 28 }
        } }
      } }
    } },
    { name = "bottomRight", type = "node", x = 0, y = 0, children = {
      { name = "btn_auto", type = "node", x = -170, y = 110, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Trustee", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
      } },
      { name = "btn_clear", type = "node", x = -320, y = 110, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Clear", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
      } },
      { name = "btn_return", type = "node", x = -170, y = 50, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Home", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
      } },
      { name = "btn_desc", type = "node", x = -920, y = 50, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Rules", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
      } },
      { name = "btn_zhanbao", type = "node", x = -770, y = 50, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Reports", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
      } },
      { name = "btn_jiangli", type = "node", x = -620, y = 50, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Rewards", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
      } },
      { name = "btn_paihangbang", type = "node", x = -470, y = 50, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Ranking", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
      } },
      { name = "btn_marine", type = "node", x = -320, y = 50, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Formation", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
      } }
    } },
    { name = "middle", type = "node", x = 0, y = -200, children = {
      { name = "txt", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 30, width = 400, height = 30 },
      { name = "btn", type = "node", x = 0, y = -20, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Cancel", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
      } }
    } },
    { name = "bottomRightBtn", type = "node", x = 530, y = -200, children = {
      { name = "btn", type = "btn", img_normal = "ui_dramaEnconter/ui_drama_arrow.png", img_down = "ui_dramaEnconter/ui_drama_arrow_press.png", x = 0, y = 0 },
      { name = "img", type = "sprite", img = "ui_dramaEnconter/ui_drama_arrow.png", x = 0, y = 0 },
      { name = "img_2", type = "sprite", img = "ui_dramaEnconter/ui_drama_arrow_press.png", x = 0, y = 0 }
    } }
  },
}
return layout
