-- guild_event_row: one row of a guild-area event screen: a name, its state on the line below and an optional
-- button at the right; the two lines end before the button.
-- List row, 640 x 64. Atlas: ui_common.
-- names: bg txt_name txt_state btn btn/btn_red btn/txt_name
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_tips_green.png", x = 0, y = 0, width = 620, height = 58 },
    { name = "txt_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -300, y = 12, width = 420, height = 26 },
    { name = "txt_state", type = "label", text = "", size = 18, align = "left", color = 0xE6B422FF, x = -300, y = -14, width = 420, height = 24 },
    { name = "btn", type = "node", x = 220, y = 0, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_join.png", img_down = "ui_common/common_btn_join.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 36 },
    } },
  },
}
return layout
