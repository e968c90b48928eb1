-- day_mission_tiaozhan_item: one challenge task of a group: name, description, progress, claim button or claimed mark.
-- List row, 900 x 110. Atlas: ui_common.
-- names: bg txt_name txt_desc txt_progress btn_red btn_red/btn_red btn_red/txt_name txt_done
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 900, height = 110 },
    { name = "txt_name", type = "label", text = "XXX", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = 10, width = 400, height = 36 },
    { name = "txt_desc", type = "label", text = "XXX", size = 18, align = "left", color = 0xFFFFFFFF, x = -430, y = -30, width = 450, height = 30 },
    { name = "txt_progress", type = "label", text = "0/1", size = 20, align = "center", color = 0x00FF00FF, x = 60, y = -15, width = 150, height = 30 },
    { name = "btn_red", type = "node", x = 350, y = 0, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Claim", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "txt_done", type = "label", text = "", size = 20, align = "center", color = 0x00FF00FF, x = 290, y = -15, width = 120, height = 30 },
  },
}
return layout
