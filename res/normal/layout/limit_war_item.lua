-- limit_war_item: one goal of the seven goals: its name, its state, the claim button.
-- List row, 620 x 56. Atlases: panel_limit_war, ui_common.
-- names: bg txt_name txt_state btn_get btn_get/btn btn_get/txt_name
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_limit_war/limit_war_item_bg.png", x = 0, y = 0, width = 620, height = 56 },
    { name = "txt_name", type = "label", text = "Goal", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -290, y = 0, width = 300, height = 30 },
    { name = "txt_state", type = "label", text = "", size = 18, align = "left", color = 0xA5E9FFFF, x = 20, y = 0, width = 140, height = 30 },
    { name = "btn_get", type = "node", x = 230, y = 0, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Claim", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
