-- day_mission_cj_item: one achievement of the selected group: name, description, progress, its rewards and its state.
-- txt_count_1 names every drop of the row's gift after the caption, over up to two lines.
-- List row, 651 x 122. Atlases: panel_day_mission, ui_common.
-- The go button, the claim button and the stamp share one place.
-- names: bg txt_name txt_desc txt_jindu txt_award txt_count_1 btn_blue btn_blue/btn_blue btn_blue/txt_name btn_red btn_red/btn_red btn_red/txt_name lingqu_bg txt_lingqu
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_day_mission/panel_day_mission_cj_item_bg.png", x = 0, y = 0, width = 651, height = 122 },
    { name = "txt_name", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -300, y = 42, width = 300, height = 30 },
    { name = "txt_desc", type = "label", text = "XXX", size = 18, align = "left", color = 0xFFFFFFFF, x = -300, y = 13, width = 450, height = 28 },
    { name = "txt_jindu", type = "label", text = "0/1", size = 20, align = "right", color = 0xFFFFFFFF, x = -20, y = 42, width = 150, height = 30 },
    { name = "txt_award", type = "label", text = "\229\165\150\229\138\177:", size = 18, align = "left", color = 0xFFFFFFFF, x = -300, y = -21, width = 76, height = 28 },
    { name = "txt_count_1", type = "label", text = "1000", size = 18, align = "left", color = 0xFFFFFFFF, valign = "top", x = -222, y = -32, width = 377, height = 50 },
    { name = "btn_blue", type = "node", x = 230, y = -5, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\137\141\229\190\128\229\137\141\229\190\128", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_red", type = "node", x = 230, y = -5, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\233\162\134\229\143\150\233\162\134\229\143\150 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "lingqu_bg", type = "sprite", img = "ui_common/ui_common_achieved.png", x = 230, y = -5 },
    { name = "txt_lingqu", type = "label", text = "\229\183\178\229\174\140\230\136\144", size = 20, align = "center", color = 0x00FF00FF, x = 175, y = -5, width = 110, height = 40 },
  },
}
return layout
