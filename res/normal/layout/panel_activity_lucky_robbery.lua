-- panel_activity_lucky_robbery: the lucky robbery (ActivityLuckyRobberyPanel): the countdown, the two page tabs, tickets and recharge counted, the page's lucky value and free draws, the last draw, the single, five-fold, box and exchange buttons, and the rules button.
-- Atlas: ui_common.
-- names: background txt_title btn_close txt_time btn_page1 txt_page1 btn_page2 txt_page2 txt_tickets txt_cash txt_lucky txt_free txt_result btn_one txt_one btn_five txt_five btn_box txt_box btn_shop txt_shop btn_desc txt_desc
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "", size = 28, align = "center", color = 0xE6B422FF, shadow = 1, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_time", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -300, y = 250, width = 600, height = 30 },
    { name = "btn_page1", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = -300, y = 190 },
    { name = "txt_page1", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -370, y = 190, width = 140, height = 40 },
    { name = "btn_page2", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = -100, y = 190 },
    { name = "txt_page2", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -170, y = 190, width = 140, height = 40 },
    { name = "txt_tickets", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -300, y = 120, width = 600, height = 36 },
    { name = "txt_cash", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -300, y = 75, width = 600, height = 36 },
    { name = "txt_lucky", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -300, y = 30, width = 600, height = 36 },
    { name = "txt_free", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -300, y = -15, width = 600, height = 36 },
    { name = "txt_result", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -300, y = -70, width = 600, height = 36 },
    { name = "btn_one", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = -300, y = -220 },
    { name = "txt_one", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -370, y = -220, width = 140, height = 40 },
    { name = "btn_five", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = -100, y = -220 },
    { name = "txt_five", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -170, y = -220, width = 140, height = 40 },
    { name = "btn_box", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 100, y = -220 },
    { name = "txt_box", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 30, y = -220, width = 140, height = 40 },
    { name = "btn_shop", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 300, y = -220 },
    { name = "btn_desc", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 300, y = 190 },
    { name = "txt_desc", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 230, y = 190, width = 140, height = 40 },
    { name = "txt_shop", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 230, y = -220, width = 140, height = 40 },
  },
}
return layout
