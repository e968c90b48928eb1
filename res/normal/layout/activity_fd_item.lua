-- activity_fd_item: one offer of the lucky-bag shop: item, list price struck through and the buy button.
-- List row, 604 x 156. Atlases: panel_activity_jgbx_dh, ui_common.
-- names: bg img comment_1 comment_2 count txt_yuanjia yuanjia yuanjia_line btn btn/btn_red btn/txt_name btn/gem
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_activity_jgbx_dh/panel_activity_jgbx_dh_bg_2.png", x = 0, y = 0, width = 604, height = 156 },
    { name = "img", type = "node", x = -230, y = 0 },
    { name = "comment_1", type = "label", text = "\230\169\153\232\137\178\229\155\190\231\186\184\231\162\142\231\137\135\229\140\133*1", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -160, y = 40, width = 260, height = 40 },
    { name = "comment_2", type = "label", text = "\233\156\128\232\166\129\231\167\175\229\136\134\239\188\15430", size = 20, align = "left", color = 0xFFFFFFFF, x = -160, y = -5, width = 260, height = 50 },
    { name = "count", type = "node", x = -160, y = -50 },
    { name = "txt_yuanjia", type = "label", text = "\229\142\159\228\187\183", size = 20, align = "right", color = 0xFFFFFFFF, x = 90, y = 45, width = 80, height = 40 },
    { name = "yuanjia", type = "label", text = "\229\142\159\228\187\183", size = 20, align = "left", color = 0x999999FF, x = 170, y = 45, width = 100, height = 40 },
    { name = "yuanjia_line", type = "label", text = "\226\128\148\226\128\148\226\128\148\226\128\148", size = 20, align = "left", color = 0x999999FF, x = 170, y = 49, width = 100, height = 40 },
    { name = "btn", type = "node", x = 210, y = -20, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "12345", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -60, y = 0, width = 140, height = 40 },
      { name = "gem", type = "sprite", img = "ui_common/gem.png", x = -45, y = 0 },
    } },
  },
}
return layout
