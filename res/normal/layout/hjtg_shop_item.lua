-- hjtg_shop_item: one line of four cards of the navy-supply points shop.
-- List row without a background; the cards are 198 x 260, about 221 apart.
-- Atlases: panel_activity_hjtg, ui_common, panel_activity_misteryShop.
-- names: item1 item1/bg item1/item item1/numberBg item1/number item1/name item1/buyLimit item1/butBt item1/butBt/btn item1/butBt/txt item1/butBt/sprite item1/saleOut item2 item2/bg item2/item item2/numberBg item2/number item2/name item2/buyLimit item2/butBt item2/butBt/btn item2/butBt/txt item2/butBt/sprite item2/saleOut item3 item3/bg item3/item item3/numberBg item3/number item3/name item3/buyLimit item3/butBt item3/butBt/btn item3/butBt/txt item3/butBt/sprite item3/saleOut item4 item4/bg item4/item item4/numberBg item4/number item4/name item4/buyLimit item4/butBt item4/butBt/btn item4/butBt/txt item4/butBt/sprite item4/saleOut
local layout = {
  children = {
    { name = "item1", type = "node", x = -331, y = 0, width = 198, height = 260, children = {
      { name = "bg", type = "sprite", img = "panel_activity_hjtg/activity_hjtg_shop_bg_small.png", x = 0, y = 0, width = 198, height = 260 },
      { name = "item", type = "node", x = 0, y = 50 },
      { name = "numberBg", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 40, y = 20 },
      { name = "number", type = "label", text = "9", size = 20, align = "center", color = 0xFFFFFFFF, x = 15, y = 20, width = 50, height = 40 },
      { name = "name", type = "label", text = "\232\191\153\233\135\140\230\152\190\231\164\186\229\149\134\229\159\142\231\154\132\231\137\169\229\147\129\229\144\141\231\167\176", size = 20, align = "center", color = 0xFFFFFFFF, x = -95, y = -20, width = 190, height = 50 },
      { name = "buyLimit", type = "label", text = "\229\143\175\232\180\173\228\185\17699\230\172\161", size = 20, align = "center", color = 0xFFFFFFFF, x = -95, y = -60, width = 190, height = 40 },
      { name = "butBt", type = "node", x = 0, y = -100, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_join.png", img_down = "ui_common/common_btn_join.png", x = 0, y = 0 },
        { name = "txt", type = "label", text = "999", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 0, y = 0, width = 80, height = 40 },
        { name = "sprite", type = "sprite", img = "panel_activity_hjtg/activity_hjtg_icon_fen.png", x = -30, y = 0 },
      } },
      { name = "saleOut", type = "sprite", img = "panel_activity_misteryShop/misteryShop_out.png", x = 0, y = 20 },
    } },
    { name = "item2", type = "node", x = -110, y = 0, width = 198, height = 260, children = {
      { name = "bg", type = "sprite", img = "panel_activity_hjtg/activity_hjtg_shop_bg_small.png", x = 0, y = 0, width = 198, height = 260 },
      { name = "item", type = "node", x = 0, y = 50 },
      { name = "numberBg", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 40, y = 20 },
      { name = "number", type = "label", text = "9", size = 20, align = "center", color = 0xFFFFFFFF, x = 15, y = 20, width = 50, height = 40 },
      { name = "name", type = "label", text = "\232\191\153\233\135\140\230\152\190\231\164\186\229\149\134\229\159\142\231\154\132\231\137\169\229\147\129\229\144\141\231\167\176", size = 20, align = "center", color = 0xFFFFFFFF, x = -95, y = -20, width = 190, height = 50 },
      { name = "buyLimit", type = "label", text = "\229\143\175\232\180\173\228\185\17699\230\172\161", size = 20, align = "center", color = 0xFFFFFFFF, x = -95, y = -60, width = 190, height = 40 },
      { name = "butBt", type = "node", x = 0, y = -100, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_join.png", img_down = "ui_common/common_btn_join.png", x = 0, y = 0 },
        { name = "txt", type = "label", text = "999", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 0, y = 0, width = 80, height = 40 },
        { name = "sprite", type = "sprite", img = "panel_activity_hjtg/activity_hjtg_icon_fen.png", x = -30, y = 0 },
      } },
      { name = "saleOut", type = "sprite", img = "panel_activity_misteryShop/misteryShop_out.png", x = 0, y = 20 },
    } },
    { name = "item3", type = "node", x = 111, y = 0, width = 198, height = 260, children = {
      { name = "bg", type = "sprite", img = "panel_activity_hjtg/activity_hjtg_shop_bg_small.png", x = 0, y = 0, width = 198, height = 260 },
      { name = "item", type = "node", x = 0, y = 50 },
      { name = "numberBg", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 40, y = 20 },
      { name = "number", type = "label", text = "9", size = 20, align = "center", color = 0xFFFFFFFF, x = 15, y = 20, width = 50, height = 40 },
      { name = "name", type = "label", text = "\232\191\153\233\135\140\230\152\190\231\164\186\229\149\134\229\159\142\231\154\132\231\137\169\229\147\129\229\144\141\231\167\176", size = 20, align = "center", color = 0xFFFFFFFF, x = -95, y = -20, width = 190, height = 50 },
      { name = "buyLimit", type = "label", text = "\229\143\175\232\180\173\228\185\17699\230\172\161", size = 20, align = "center", color = 0xFFFFFFFF, x = -95, y = -60, width = 190, height = 40 },
      { name = "butBt", type = "node", x = 0, y = -100, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_join.png", img_down = "ui_common/common_btn_join.png", x = 0, y = 0 },
        { name = "txt", type = "label", text = "999", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 0, y = 0, width = 80, height = 40 },
        { name = "sprite", type = "sprite", img = "panel_activity_hjtg/activity_hjtg_icon_fen.png", x = -30, y = 0 },
      } },
      { name = "saleOut", type = "sprite", img = "panel_activity_misteryShop/misteryShop_out.png", x = 0, y = 20 },
    } },
    { name = "item4", type = "node", x = 332, y = 0, width = 198, height = 260, children = {
      { name = "bg", type = "sprite", img = "panel_activity_hjtg/activity_hjtg_shop_bg_small.png", x = 0, y = 0, width = 198, height = 260 },
      { name = "item", type = "node", x = 0, y = 50 },
      { name = "numberBg", type = "sprite", img = "ui_common/vip_shop_red_bg.png", x = 40, y = 20 },
      { name = "number", type = "label", text = "9", size = 20, align = "center", color = 0xFFFFFFFF, x = 15, y = 20, width = 50, height = 40 },
      { name = "name", type = "label", text = "\232\191\153\233\135\140\230\152\190\231\164\186\229\149\134\229\159\142\231\154\132\231\137\169\229\147\129\229\144\141\231\167\176", size = 20, align = "center", color = 0xFFFFFFFF, x = -95, y = -20, width = 190, height = 50 },
      { name = "buyLimit", type = "label", text = "\229\143\175\232\180\173\228\185\17699\230\172\161", size = 20, align = "center", color = 0xFFFFFFFF, x = -95, y = -60, width = 190, height = 40 },
      { name = "butBt", type = "node", x = 0, y = -100, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_join.png", img_down = "ui_common/common_btn_join.png", x = 0, y = 0 },
        { name = "txt", type = "label", text = "999", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 0, y = 0, width = 80, height = 40 },
        { name = "sprite", type = "sprite", img = "panel_activity_hjtg/activity_hjtg_icon_fen.png", x = -30, y = 0 },
      } },
      { name = "saleOut", type = "sprite", img = "panel_activity_misteryShop/misteryShop_out.png", x = 0, y = 20 },
    } },
  },
}
return layout
