-- decoration_gift_panel: the gift dialogs that take one of several rewards (Decoration14select1, SpyTwoSelectOnePanel, PromoteFiveSelectOnePanel,
-- PromoteSixSelectOnePanel): the choices as decoration_select_item cells under "cells", the confirm button.
-- names: background txt_title btn_close cells btn_ok btn_ok_txt
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/gear_dialog_bg.png", scale9 = 1, x = -540, y = 0, width = 1080, height = 600 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xE6B422FF, shadow = 1, x = -200, y = 270, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 510, y = 270 },
    { name = "cells", type = "node", x = 0, y = 170 },
    { name = "btn_ok", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = -255 },
    { name = "btn_ok_txt", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -100, y = -255, width = 200, height = 30 },
  },
}
return layout
