-- award_center_panel: the award centre (AwardCenterPanel): the pending awards (rows award_center_item, 1051 x 152, in "list") and the claim-all button.
-- Atlas: ui_common.
-- names: background txt_title btn_close list txt_empty btn_all btn_all/btn_red btn_all/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Awards", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "list", type = "list", x = 0, y = 10, width = 1060, height = 480 },
    { name = "txt_empty", type = "label", text = "", size = 22, align = "center", color = 0x999999FF, x = -300, y = 0, width = 600, height = 40 },
    { name = "btn_all", type = "node", x = 420, y = -275, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Claim all", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
