-- ui_campBattle: the camp war's head-up screen (CampBattleUI): the player block, morale, merit and the battle messages at the
-- top left, the war's end, the camps, buffs, cooldown and purchases at the top right, the port and chat at the bottom
-- left, the command buttons at the bottom right and the auto-battle banner in the middle.
-- The corner groups have no size: setUIFromFreeSizeWindow puts their origins at the screen corners.
-- names: topLeft topLeft/topBarBg topLeft/headImg topLeft/headImg/btn topLeft/zhenying topLeft/txt_userName topLeft/txt_user_lvl topLeft/txt_fighting_capacity topLeft/military topLeft/txt_shiqiTitle topLeft/txt_shiqil_1 topLeft/txt_shiqil topLeft/txt_zhangongTitle topLeft/txt_jungong topLeft/huadong topLeft/quickMsg bottomLeft bottomLeft/btn_go bottomLeft/btn_go/btn_red bottomLeft/btn_go/txt_name bottomLeft/btn_chat bottomLeft/btn_chat/bg bottomLeft/btn_chat/btn_chat bottomLeft/btn_chat/txt_name bottomLeft/chat_flag bottomLeft/txt_currentTitle bottomLeft/txt_current topRight topRight/leftTimePanel topRight/leftTimePanel/bg topRight/leftTimePanel/txt_leftTitle topRight/leftTimePanel/txt_leftTime topRight/leftTimePanel/txt_reward topRight/ziyuan topRight/ziyuan/bg topRight/ziyuan/btn_count topRight/ziyuan/txt_campTitle topRight/ziyuan/txt_resTitle topRight/ziyuan/txt_portTitle topRight/ziyuan/txt_camp1 topRight/ziyuan/txt_res1 topRight/ziyuan/txt_port1 topRight/ziyuan/txt_camp2 topRight/ziyuan/txt_res2 topRight/ziyuan/txt_port2 topRight/ziyuan/txt_camp3 topRight/ziyuan/txt_res3 topRight/ziyuan/txt_port3 topRight/buff topRight/buff/bg topRight/buff/txt_buffTitle topRight/buff/txt_buff1 topRight/buff/txt_buff2 topRight/cd topRight/cd/bg topRight/cd/txt_cdTimeTitle topRight/cd/txt_cdTime topRight/optBtn topRight/optBtn/btn topRight/optBtn/img topRight/optBtn/img_2 topRight/optPanel topRight/optPanel/txt_detectDesc topRight/optPanel/btn_detect topRight/optPanel/btn_detect/btn topRight/optPanel/btn_detect/zuan topRight/optPanel/btn_detect/txt_name topRight/optPanel/btn_detect/txt_desc topRight/optPanel/txt_blood topRight/optPanel/btn_blood topRight/optPanel/btn_blood/btn topRight/optPanel/btn_blood/zuan topRight/optPanel/btn_blood/txt_name topRight/optPanel/btn_blood/txt_desc bottomRight bottomRight/btn_desc bottomRight/btn_desc/btn_desc bottomRight/btn_desc/txt_name bottomRight/btn_zhanbao bottomRight/btn_zhanbao/btn_zhanbao bottomRight/btn_zhanbao/txt_name bottomRight/btn_zhenrong bottomRight/btn_zhenrong/btn_zhenrong bottomRight/btn_zhenrong/txt_name bottomRight/btn_paihangbang bottomRight/btn_paihangbang/btn_paihangbang bottomRight/btn_paihangbang/txt_name bottomRight/btn_return bottomRight/btn_return/btn_return bottomRight/btn_return/txt_name middle middle/txt middle/btn middle/btn/btn_red middle/btn/txt_name bottomRightBtn bottomRightBtn/btn bottomRightBtn/img bottomRightBtn/img_2
local layout = {
  children = {
    { name = "topLeft", type = "node", x = 0, y = 0, children = {
      { name = "topBarBg", type = "sprite", img = "ui_main/ui_main_player_bg.png", x = 210, y = -55, width = 420, height = 110 },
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
      { name = "quickMsg", type = "node", x = 20, y = -140 }
    } },
    { name = "bottomLeft", type = "node", x = 0, y = 0, children = {
      { name = "btn_go", type = "node", x = 200, y = 50, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "My port", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
      } },
      { name = "btn_chat", type = "node", x = 60, y = 60, children = {
        { name = "bg", type = "sprite", img = "ui_main/ui_main_chat_bg.png", x = 0, y = 0 },
        { name = "btn_chat", type = "btn", img_normal = "ui_main/ui_main_chat_btn.png", img_down = "ui_main/ui_main_chat_btn_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Chat", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -50, y = -40, width = 100, height = 24 }
      } },
      { name = "chat_flag", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = 85, y = 85 },
      { name = "txt_currentTitle", type = "label", text = "Port", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 20, y = 110, width = 90, height = 26 },
      { name = "txt_current", type = "label", text = "", size = 20, align = "left", color = 0xFFD200FF, shadow = 1, x = 110, y = 110, width = 220, height = 26 }
    } },
    { name = "topRight", type = "node", x = 0, y = 0, children = {
      { name = "leftTimePanel", type = "node", x = -170, y = -30, children = {
        { name = "bg", type = "sprite", img = "ui_common/common_tips_bg.png", x = 0, y = -12, width = 280, height = 60 },
        { name = "txt_leftTitle", type = "label", text = "Ends in", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -130, y = 0, width = 110, height = 26 },
        { name = "txt_leftTime", type = "label", text = "00:00", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -20, y = 0, width = 90, height = 26 },
        { name = "txt_reward", type = "label", text = "", size = 16, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -130, y = -26, width = 260, height = 24 }
      } },
      { name = "ziyuan", type = "node", x = -160, y = -100, children = {
        { name = "bg", type = "sprite", img = "ui_common/common_tips_bg.png", x = 0, y = -40, width = 280, height = 120 },
        { name = "btn_count", type = "btn", img_normal = "ui_common/common_tips_bg.png", img_down = "ui_common/common_tips_bg.png", alpha = 0, x = 0, y = -40 },
        { name = "txt_campTitle", type = "label", text = "Camp", size = 16, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -130, y = 0, width = 90, height = 24 },
        { name = "txt_resTitle", type = "label", text = "Resource", size = 16, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -40, y = 0, width = 90, height = 24 },
        { name = "txt_portTitle", type = "label", text = "Ports", size = 16, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 50, y = 0, width = 80, height = 24 },
        { name = "txt_camp1", type = "label", text = "Camp 1", size = 14, align = "left", color = 0x00C6FFFF, shadow = 1, x = -130, y = -26, width = 90, height = 24 },
        { name = "txt_res1", type = "label", text = "0", size = 16, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -40, y = -26, width = 90, height = 24 },
        { name = "txt_port1", type = "label", text = "0", size = 16, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 50, y = -26, width = 80, height = 24 },
        { name = "txt_camp2", type = "label", text = "Camp 2", size = 14, align = "left", color = 0xFF2729FF, shadow = 1, x = -130, y = -52, width = 90, height = 24 },
        { name = "txt_res2", type = "label", text = "0", size = 16, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -40, y = -52, width = 90, height = 24 },
        { name = "txt_port2", type = "label", text = "0", size = 16, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 50, y = -52, width = 80, height = 24 },
        { name = "txt_camp3", type = "label", text = "Camp 3", size = 14, align = "left", color = 0x00F445FF, shadow = 1, x = -130, y = -78, width = 90, height = 24 },
        { name = "txt_res3", type = "label", text = "0", size = 16, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -40, y = -78, width = 90, height = 24 },
        { name = "txt_port3", type = "label", text = "0", size = 16, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 50, y = -78, width = 80, height = 24 }
      } },
      { name = "buff", type = "node", x = -160, y = -215, children = {
        { name = "bg", type = "sprite", img = "ui_common/common_tips_bg.png", x = 0, y = -24, width = 280, height = 80 },
        { name = "txt_buffTitle", type = "label", text = "Buffs", size = 16, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -130, y = 0, width = 260, height = 24 },
        { name = "txt_buff1", type = "label", text = "", size = 16, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -130, y = -24, width = 260, height = 24 },
        { name = "txt_buff2", type = "label", text = "", size = 16, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -130, y = -48, width = 260, height = 24 }
      } },
      { name = "cd", type = "node", x = -160, y = -300, children = {
        { name = "bg", type = "sprite", img = "ui_common/common_tips_bg.png", x = 0, y = 0, width = 280, height = 34 },
        { name = "txt_cdTimeTitle", type = "label", text = "Cooldown", size = 16, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -130, y = 0, width = 120, height = 24 },
        { name = "txt_cdTime", type = "label", text = "0", size = 16, align = "left", color = 0xFFEB0FFF, shadow = 1, x = -10, y = 0, width = 140, height = 24 }
      } },
      { name = "optBtn", type = "node", x = -420, y = -380, children = {
        { name = "btn", type = "btn", img_normal = "ui_dramaEnconter/ui_drama_arrow.png", img_down = "ui_dramaEnconter/ui_drama_arrow_press.png", x = 0, y = 0 },
        { name = "img", type = "sprite", img = "ui_dramaEnconter/ui_drama_arrow.png", x = 0, y = 0 },
        { name = "img_2", type = "sprite", img = "ui_dramaEnconter/ui_drama_arrow_press.png", x = 0, y = 0 }
      } },
      { name = "optPanel", type = "node", x = -220, y = -360, children = {
        { name = "bg", type = "sprite", img = "ui_common/common_tips_bg_wide.png", x = 28, y = -30, width = 340, height = 130 },
        { name = "txt_detectDesc", type = "label", text = "Scout", size = 16, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -130, y = 0, width = 110, height = 24 },
        { name = "btn_detect", type = "node", x = 110, y = 0, children = {
          { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
          { name = "zuan", type = "sprite", img = "ui_common/gem.png", x = -40, y = 0 },
          { name = "txt_name", type = "label", text = "20", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -20, y = 0, width = 80, height = 28 },
          { name = "txt_desc", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 28 }
        } },
        { name = "txt_blood", type = "label", text = "Repair", size = 16, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -130, y = -60, width = 110, height = 24 },
        { name = "btn_blood", type = "node", x = 110, y = -60, children = {
          { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
          { name = "zuan", type = "sprite", img = "ui_common/gem.png", x = -40, y = 0 },
          { name = "txt_name", type = "label", text = "50", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -20, y = 0, width = 80, height = 28 },
          { name = "txt_desc", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 28 }
        } }
      } }
    } },
    { name = "bottomRight", type = "node", x = 0, y = 0, children = {
      { name = "btn_desc", type = "node", x = -770, y = 50, children = {
        { name = "btn_desc", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Rules", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
      } },
      { name = "btn_zhanbao", type = "node", x = -620, y = 50, children = {
        { name = "btn_zhanbao", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Reports", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
      } },
      { name = "btn_zhenrong", type = "node", x = -470, y = 50, children = {
        { name = "btn_zhenrong", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Line-up", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
      } },
      { name = "btn_paihangbang", type = "node", x = -320, y = 50, children = {
        { name = "btn_paihangbang", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Ranking", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
      } },
      { name = "btn_return", type = "node", x = -170, y = 50, children = {
        { name = "btn_return", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Return", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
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
