-- panel_AtlanticeBattleUI: the ocean battle's map screen (AtlanticeBattleUI) over the sea map: the player's card
-- with the room's coins, fuel, soldiers and attack bonus, the minimap, the player's running attacks and transports,
-- the room's chat strip, the protection and room clocks, the target-mode title, the five panel buttons and the leave
-- button. Atlas: ui_main. Positions are from the screen centre.
-- names: btn_close txt_time_1 txt_time_2 txt_title title_bg topLeft topLeft/headImg topLeft/zhenying topLeft/txt_userName topLeft/txt_user_lvl topLeft/txt_fighting_capacity topLeft/txt_oil topLeft/oil_btn topLeft/txt_gold topLeft/gold_btn topLeft/txt_gem topLeft/gem_btn topLeft/txt_npc_com topLeft/txt_npc topRight topRight/map bottomLeft bottomLeft/ac_bg bottomLeft/ac_item_1 bottomLeft/ac_item_1/img bottomLeft/ac_item_1/txt_name bottomLeft/ac_item_1/txt_time bottomLeft/ac_item_2 bottomLeft/ac_item_2/img bottomLeft/ac_item_2/txt_name bottomLeft/ac_item_2/txt_time bottomLeft/ac_item_3 bottomLeft/ac_item_3/img bottomLeft/ac_item_3/txt_name bottomLeft/ac_item_3/txt_time bottomLeft/huadong bottomRight bottomRight/btn_1 bottomRight/btn_1/btn bottomRight/btn_1/txt_name bottomRight/btn_2 bottomRight/btn_2/btn bottomRight/btn_2/txt_name bottomRight/btn_3 bottomRight/btn_3/btn bottomRight/btn_3/txt_name bottomRight/btn_4 bottomRight/btn_4/btn bottomRight/btn_4/txt_name bottomRight/btn_5 bottomRight/btn_5/btn bottomRight/btn_5/txt_name
local layout = {
  children = {
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_time_1", type = "label", text = "", size = 18, align = "center", color = 0xE4F3F3FF, shadow = 1, x = -150, y = 282, width = 300, height = 24 },
    { name = "txt_time_2", type = "label", text = "00:00:00", size = 22, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 252, width = 300, height = 28 },
    { name = "title_bg", type = "sprite", img = "ui_main/ui_main_title_bg.png", x = 0, y = 200 },
    { name = "txt_title", type = "label", text = "", size = 24, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -250, y = 186, width = 500, height = 30 },
    { name = "topLeft", type = "node", x = -560, y = 300, children = {
      { name = "headImg", type = "sprite", img = "ui_main/ui_main_head_bg.png", x = 45, y = -45 },
      { name = "zhenying", type = "sprite", img = "ui_main/Justice-insets.png", x = 20, y = -80 },
      { name = "txt_userName", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 95, y = -30, width = 160, height = 24 },
      { name = "txt_user_lvl", type = "label", text = "", size = 16, align = "left", color = 0xFFE9A5FF, shadow = 1, x = 95, y = -56, width = 60, height = 22 },
      { name = "txt_fighting_capacity", type = "label", text = "", size = 16, align = "left", color = 0xE4F3F3FF, shadow = 1, x = 160, y = -56, width = 140, height = 22 },
      { name = "oil_btn", type = "btn", img_normal = "ui_main/altbattle_add.png", img_down = "ui_main/altbattle_add.png", x = 30, y = -120 },
      { name = "txt_oil", type = "label", text = "0", size = 16, align = "left", color = 0xE4F3F3FF, shadow = 1, x = 50, y = -131, width = 90, height = 22 },
      { name = "gold_btn", type = "btn", img_normal = "ui_main/altbattle_add.png", img_down = "ui_main/altbattle_add.png", x = 150, y = -120 },
      { name = "txt_gold", type = "label", text = "0", size = 16, align = "left", color = 0xE4F3F3FF, shadow = 1, x = 170, y = -131, width = 90, height = 22 },
      { name = "gem_btn", type = "btn", img_normal = "ui_main/altbattle_add.png", img_down = "ui_main/altbattle_add.png", x = 280, y = -120 },
      { name = "txt_gem", type = "label", text = "0", size = 16, align = "left", color = 0xE4F3F3FF, shadow = 1, x = 300, y = -131, width = 90, height = 22 },
      { name = "txt_npc_com", type = "label", text = "", size = 16, align = "left", color = 0xE4F3F3FF, shadow = 1, x = 10, y = -160, width = 170, height = 22 },
      { name = "txt_npc", type = "label", text = "+0%", size = 16, align = "left", color = 0x67D6FFFF, shadow = 1, x = 185, y = -160, width = 80, height = 22 },
    } },
    { name = "topRight", type = "node", x = 260, y = 95, children = {
      { name = "map", type = "node", x = 0, y = 0 },
    } },
    { name = "bottomLeft", type = "node", x = -560, y = -300, children = {
      { name = "ac_bg", type = "btn", img_normal = "ui_main/ui_main_action_bg.png", img_down = "ui_main/ui_main_action_bg.png", x = 150, y = 190 },
      { name = "ac_item_1", type = "node", x = 10, y = 230, children = {
        { name = "img", type = "sprite", img = "ui_main/altbattle_s_icon_1.png", x = 12, y = 0, width = 26, height = 26 },
        { name = "txt_name", type = "label", text = "", size = 16, align = "left", color = 0xE4F3F3FF, shadow = 1, x = 30, y = -11, width = 140, height = 22 },
        { name = "txt_time", type = "label", text = "", size = 16, align = "left", color = 0xFFE9A5FF, shadow = 1, x = 180, y = -11, width = 100, height = 22 },
      } },
      { name = "ac_item_2", type = "node", x = 10, y = 200, children = {
        { name = "img", type = "sprite", img = "ui_main/altbattle_s_icon_1.png", x = 12, y = 0, width = 26, height = 26 },
        { name = "txt_name", type = "label", text = "", size = 16, align = "left", color = 0xE4F3F3FF, shadow = 1, x = 30, y = -11, width = 140, height = 22 },
        { name = "txt_time", type = "label", text = "", size = 16, align = "left", color = 0xFFE9A5FF, shadow = 1, x = 180, y = -11, width = 100, height = 22 },
      } },
      { name = "ac_item_3", type = "node", x = 10, y = 170, children = {
        { name = "img", type = "sprite", img = "ui_main/altbattle_s_icon_1.png", x = 12, y = 0, width = 26, height = 26 },
        { name = "txt_name", type = "label", text = "", size = 16, align = "left", color = 0xE4F3F3FF, shadow = 1, x = 30, y = -11, width = 140, height = 22 },
        { name = "txt_time", type = "label", text = "", size = 16, align = "left", color = 0xFFE9A5FF, shadow = 1, x = 180, y = -11, width = 100, height = 22 },
      } },
      { name = "huadong", type = "node", x = 16, y = 10 },
    } },
    { name = "bottomRight", type = "node", x = 560, y = -300, children = {
      { name = "btn_1", type = "node", x = -460, y = 55, children = {
        { name = "btn", type = "btn", img_normal = "ui_main/altbattle_ui_btn.png", img_down = "ui_main/altbattle_ui_btn.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -47, y = -47, width = 94, height = 22 },
      } },
      { name = "btn_2", type = "node", x = -365, y = 55, children = {
        { name = "btn", type = "btn", img_normal = "ui_main/altbattle_ui_btn.png", img_down = "ui_main/altbattle_ui_btn.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -47, y = -47, width = 94, height = 22 },
      } },
      { name = "btn_3", type = "node", x = -270, y = 55, children = {
        { name = "btn", type = "btn", img_normal = "ui_main/altbattle_ui_btn.png", img_down = "ui_main/altbattle_ui_btn.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -47, y = -47, width = 94, height = 22 },
      } },
      { name = "btn_4", type = "node", x = -175, y = 55, children = {
        { name = "btn", type = "btn", img_normal = "ui_main/altbattle_ui_btn.png", img_down = "ui_main/altbattle_ui_btn.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -47, y = -47, width = 94, height = 22 },
      } },
      { name = "btn_5", type = "node", x = -80, y = 55, children = {
        { name = "btn", type = "btn", img_normal = "ui_main/altbattle_ui_btn.png", img_down = "ui_main/altbattle_ui_btn.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -47, y = -47, width = 94, height = 22 },
      } },
    } },
  },
}
return layout
