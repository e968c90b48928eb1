-- item_activity_lucky_robbery_box: one lucky box of the lucky robbery: its name, the draws made against the draws it needs, its gift, and the claim button or the claimed mark (a green text).
-- List row, 560 x 90. Atlas: ui_common.
-- names: txt_box txt_need txt_gift btn_get txt_get hav_flag hav_flag/comment
local layout = {
  children = {
    { name = "txt_box", type = "label", text = "", size = 20, align = "left", color = 0xFFE9A5FF, shadow = 1, x = -270, y = 25, width = 160, height = 30 },
    { name = "txt_need", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -100, y = 25, width = 200, height = 30 },
    { name = "txt_gift", type = "label", text = "", size = 16, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -270, y = -15, width = 370, height = 40 },
    { name = "btn_get", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 190, y = 0 },
    { name = "txt_get", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 120, y = 0, width = 140, height = 40 },
    { name = "hav_flag", type = "node", x = 190, y = 0, children = {
      { name = "comment", type = "label", text = "", size = 20, align = "center", color = 0x7CFC00FF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
    } },
  },
}
return layout
