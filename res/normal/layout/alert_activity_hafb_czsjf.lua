-- alert_activity_hafb_czsjf: the coastal-storm event's recharge notice: two value lines and a description.
-- names: background gem txt_val_2 txt_val_1 txt_com_2 txt_com_1 txt_desc title close
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "gem", type = "sprite", img = "ui_common/gem.png", x = -20, y = 60 },
    { name = "txt_val_2", type = "label", text = "999", size = 20, align = "left", color = 0x00FF00FF, x = 0, y = 10, width = 200, height = 40 },
    { name = "txt_val_1", type = "label", text = "999", size = 20, align = "left", color = 0xFF9900FF, x = 0, y = 60, width = 200, height = 40 },
    { name = "txt_com_2", type = "label", text = "\230\180\187\229\138\168\230\156\159\233\151\180\229\183\178\229\133\133\229\128\188\239\188\154", size = 20, align = "right", color = 0xFFFFFFFF, x = -280, y = 10, width = 240, height = 40 },
    { name = "txt_com_1", type = "label", text = "\230\180\187\229\138\168\230\156\159\233\151\180\229\183\178\229\133\133\229\128\188\239\188\154", size = 20, align = "right", color = 0xFFFFFFFF, x = -280, y = 60, width = 240, height = 40 },
    { name = "txt_desc", type = "label", text = "\232\175\180\230\152\142", size = 20, align = "left", color = 0xFFFFFFFF, x = -280, y = -70, width = 560, height = 90 },
    { name = "title", type = "sprite", img = "panel_activity_hafb/panel_activity_hafb_title_2.png", x = 0, y = 160 },
    { name = "close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 0, y = 0 },
  },
}
return layout
