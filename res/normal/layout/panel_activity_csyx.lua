-- panel_activity_csyx: the plane military goods event (ActivityCSYXPanel): the recharge rewards to claim, the login days (item_activity_csyx_login), the gift packs (item_activity_csyx_gift) and the card exchanges (item_activity_csyx_card), 842 x 131 rows.
-- Atlas: ui_common.
-- names: background btn_close txt_title txt_recharge btn_recharge btn_recharge/btn_red btn_recharge/txt_name list_login list_gift list_card
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_title", type = "label", text = "Plane goods", size = 28, align = "center", color = 0xFFFFFFFF, x = -200, y = 290, width = 400, height = 36 },
    { name = "txt_recharge", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -500, y = 240, width = 560, height = 28 },
    { name = "btn_recharge", type = "node", x = 350, y = 240, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Claim", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 36 },
    } },
    { name = "list_login", type = "list", x = 0, y = 110, width = 860, height = 150 },
    { name = "list_gift", type = "list", x = 0, y = -40, width = 860, height = 150 },
    { name = "list_card", type = "list", x = 0, y = -190, width = 860, height = 150 },
  },
}
return layout
