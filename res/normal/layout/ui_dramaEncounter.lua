-- ui_dramaEncounter: the plot board's head-up screen (DramaEncounterUI): the player block and the nation bonus at the top left,
-- chat and the gathered buffs at the bottom left, the steps, rolls, bosses and the mode's buttons at the bottom right.
-- The corner groups have no size: setUIFromFreeSizeWindow puts their origins at the screen corners.
-- Atlases: ui_main, ui_dramaEnconter, ui_common.
-- names: topBarBg bg topLeft topLeft/optBtn topLeft/optBtn/btn topLeft/ship_txt topLeft/ship_panel topLeft/zhenying topLeft/huadong topLeft/headImg topLeft/headImg/btn topLeft/txt_userName topLeft/txt_user_lvl topLeft/txt_fighting_capacity topLeft/txt_gold topLeft/txt_gem topLeft/military topLeft/quickMsg bottomLeft bottomLeft/chat_flag bottomLeft/btn_chat bottomLeft/btn_chat/bg bottomLeft/btn_chat/txt_name bottomLeft/btn_chat/btn_chat bottomLeft/buff bottomLeft/buff/node bottomLeft/buff/bg bottomRight bottomRight/btn_desc bottomRight/btn_desc/btn_desc bottomRight/btn_desc/txt_name bottomRight/btn_jiangli bottomRight/btn_jiangli/btn_jiangli bottomRight/btn_jiangli/txt_name bottomRight/btn_zhenrong bottomRight/btn_zhenrong/btn_zhenrong bottomRight/btn_zhenrong/txt_name bottomRight/btn_return bottomRight/btn_return/btn_return bottomRight/btn_return/txt_name bottomRight/addBtn bottomRight/addBtn/btn_red bottomRight/addBtn/txt_name bottomRight/btn_qk bottomRight/btn_qk/btn bottomRight/btn_qk/txt bottomRight/comment bottomRight/comment/comment_1 bottomRight/comment/comment_2 bottomRight/comment/num bottomRight/comment_2 bottomRight/comment_2/comment_1 bottomRight/comment_2/icon bottomRight/comment_2/num bottomRight/optBtn bottomRight/optBtn/btn bottomRight/ship_panel bottomRight/ship_panel/txt_title bottomRight/ship_panel/txt_buffTitle bottomRight/ship_panel/txt_buff1 bottomRight/ship_panel/txt_buff2 btnPanel btnPanel/btn_opt btnPanel/btn_opt/txt_name
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_dramaEnconter/ui_drama_hud_bg.png", x = 0, y = 0, width = 10, height = 10 },
    { name = "topLeft", type = "node", x = 0, y = 0, children = {
      { name = "topBarBg", type = "sprite", img = "ui_main/ui_main_player_bg.png", x = 210, y = -55, width = 420, height = 110 },
      { name = "headImg", type = "node", x = 55, y = -55, children = {
        { name = "btn", type = "btn", img_normal = "ui_main/ui_main_head_frame.png", img_down = "ui_main/ui_main_head_frame_press.png", x = 0, y = 0 },
      } },
      { name = "zhenying", type = "sprite", img = "ui_main/Justice-insets.png", x = 100, y = -25 },
      { name = "txt_userName", type = "label", text = "Captain", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 115, y = -28, width = 180, height = 26 },
      { name = "txt_user_lvl", type = "label", text = "1", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 20, y = -100, width = 60, height = 24 },
      { name = "txt_fighting_capacity", type = "label", text = "Power 0", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 115, y = -58, width = 200, height = 24 },
      { name = "military", type = "node", x = 370, y = -28 },
      { name = "gold_icon", type = "sprite", img = "ui_main/ui_main_gold_icon.png", x = 130, y = -92 },
      { name = "txt_gold", type = "label", text = "0", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 150, y = -92, width = 90, height = 24 },
      { name = "gem_icon", type = "sprite", img = "ui_main/ui_main_gem_icon.png", x = 260, y = -92 },
      { name = "txt_gem", type = "label", text = "0", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 280, y = -92, width = 90, height = 24 },
      { name = "optBtn", type = "node", x = 20, y = -150, children = {
        { name = "btn", type = "btn", img_normal = "ui_dramaEnconter/ui_drama_arrow.png", img_down = "ui_dramaEnconter/ui_drama_arrow_press.png", x = 0, y = 0 },
      } },
      { name = "ship_panel", type = "sprite", img = "ui_dramaEnconter/ui_drama_panel_bg.png", x = 170, y = -260, width = 300, height = 190 },
      { name = "ship_txt", type = "node", x = 30, y = -175 },
      { name = "huadong", type = "node", x = 568, y = -140 },
      { name = "quickMsg", type = "node", x = 568, y = -180 }
    } },
    { name = "bottomLeft", type = "node", x = 0, y = 0, children = {
      { name = "btn_chat", type = "node", x = 60, y = 60, children = {
        { name = "bg", type = "sprite", img = "ui_main/ui_main_chat_bg.png", x = 0, y = 0 },
        { name = "btn_chat", type = "btn", img_normal = "ui_main/ui_main_chat_btn.png", img_down = "ui_main/ui_main_chat_btn_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Chat", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -50, y = -40, width = 100, height = 24 },
      } },
      { name = "chat_flag", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = 85, y = 85 },
      { name = "buff", type = "node", x = 130, y = 140, children = {
        { name = "bg", type = "sprite", img = "ui_dramaEnconter/ui_drama_buff_bg.png", x = 110, y = -10, width = 240, height = 30 },
        { name = "node", type = "node", x = 0, y = 0 }
      } }
    } },
    { name = "bottomRight", type = "node", x = 0, y = 0, children = {
      { name = "btn_desc", type = "node", x = -540, y = 50, children = {
        { name = "btn_desc", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Rules", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 },
      } },
      { name = "btn_jiangli", type = "node", x = -390, y = 50, children = {
        { name = "btn_jiangli", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Rewards", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 },
      } },
      { name = "btn_zhenrong", type = "node", x = -240, y = 50, children = {
        { name = "btn_zhenrong", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Line-up", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 },
      } },
      { name = "btn_return", type = "node", x = -90, y = 50, children = {
        { name = "btn_return", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Return", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 },
      } },
      { name = "addBtn", type = "node", x = -90, y = 130, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Roll", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 },
      } },
      { name = "btn_qk", type = "node", x = -240, y = 130, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt", type = "label", text = "Sweep", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 },
      } },
      { name = "comment", type = "node", x = -150, y = 210, children = {
        { name = "comment_1", type = "label", text = "Steps", size = 20, align = "right", color = 0xFFFFFFFF, shadow = 1, x = -170, y = 0, width = 120, height = 30 },
        { name = "num", type = "node", x = -10, y = 0 },
        { name = "comment_2", type = "label", text = "left", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 30, y = 0, width = 100, height = 30 },
      } },
      { name = "comment_2", type = "node", x = -150, y = 175, children = {
        { name = "comment_1", type = "label", text = "Free", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -170, y = 0, width = 340, height = 28 },
        { name = "icon", type = "sprite", img = "ui_common/gem.png", x = -30, y = 0 },
        { name = "num", type = "label", text = "0", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -10, y = 0, width = 80, height = 28 },
      } },
      { name = "optBtn", type = "node", x = -20, y = 260, children = {
        { name = "btn", type = "btn", img_normal = "ui_dramaEnconter/ui_drama_arrow.png", img_down = "ui_dramaEnconter/ui_drama_arrow_press.png", x = 0, y = 0 },
      } },
      { name = "ship_panel", type = "node", x = -190, y = 330, children = {
        { name = "bg", type = "sprite", img = "ui_dramaEnconter/ui_drama_panel_bg.png", x = 0, y = 0, width = 340, height = 130 },
        { name = "txt_title", type = "label", text = "Bosses", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -160, y = 45, width = 320, height = 28 },
        { name = "txt_buffTitle", type = "label", text = "Boss", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -160, y = 12, width = 320, height = 24 },
        { name = "txt_buff1", type = "label", text = "Boss", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -160, y = -16, width = 320, height = 24 },
        { name = "txt_buff2", type = "label", text = "Boss", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -160, y = -44, width = 320, height = 24 },
      } }
    } },
    { name = "btnPanel", type = "node", x = 0, y = 0, children = {
      { name = "btn_opt", type = "node", x = 0, y = 0, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Move", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -60, y = 0, width = 120, height = 30 },
      } }
    } },
  },
}
return layout
