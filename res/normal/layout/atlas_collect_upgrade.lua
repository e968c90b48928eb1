-- atlas_collect_upgrade: the collection-set view (AtlasCollectUpgrade): the sets with their levels, activate or upgrade each, the chosen set's next level (an item_collect_attr row under "detail"), reset, the upgrade effect. Lines are fleet_line_item under "list".
-- names: background txt_title btn_close list txt_empty detail btn_reset effect txt_effect
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_dialog.png", x = -420, y = 0, scale9 = 1, width = 840, height = 640 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xFFE6B422, x = -200, y = 290, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 390, y = 290 },
    { name = "list", type = "node", x = 0, y = 230 },
    { name = "txt_empty", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -400, y = 100, width = 800, height = 30 },
    { name = "detail", type = "node", x = 0, y = -150 },
    { name = "btn_reset", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = -300, y = -280 },
    { name = "btn_reset_txt", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -370, y = -280, width = 140, height = 30 },
    { name = "effect", type = "node", x = 0, y = 0 },
    { name = "txt_effect", type = "label", text = "", size = 22, align = "center", color = 0xFF40E040, x = -200, y = -280, width = 600, height = 30 },
  },
}
return layout
