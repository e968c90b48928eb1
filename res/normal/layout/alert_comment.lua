-- alert_comment: the store-rating prompt. Used by AlertComment.
-- names: background shipbox btn_red btn_red/btn_comment btn_red/txt_name shiptype title txt1 txt1/txt_1 txt1/txt_2 txt1/txt_3 txt1/shipnametxt txt1/txt_4 txt1/coincounttxt txt1/txt_5 txt2 btn_close
local layout = {
  children = {
    { name = "background", type = "sprite", img = "alert_comment/comment_bg.png", x = 0, y = 0, width = 636, height = 546 },
    { name = "shipbox", type = "node", x = 0, y = -40 },
    { name = "btn_red", type = "node", x = 0, y = -230, children = {
      { name = "btn_comment", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\233\169\172\228\184\138\232\175\132\228\187\183", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    }  },
    { name = "shiptype", type = "node", x = -180, y = -40 },
    { name = "title", type = "label", text = "5\230\152\159\232\175\132\228\187\183\233\128\129\229\165\189\231\164\188", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -200, y = 235, width = 400, height = 40 },
    { name = "txt1", type = "node", x = -280, y = 170, children = {
      { name = "txt_1", type = "label", text = "\230\140\135\230\140\165\229\174\152\239\188\140\231\187\153\230\136\145\228\184\128\228\184\170", size = 20, align = "left", color = 0xFFFFFFFF, x = 0, y = 0, width = 170, height = 30 },
      { name = "txt_2", type = "label", text = "5\230\152\159\232\175\132\228\187\183\239\188\140", size = 20, align = "left", color = 0xFFD200FF, x = 170, y = 0, width = 100, height = 30 },
      { name = "txt_3", type = "label", text = "\229\176\177\229\143\175\232\142\183\229\190\151", size = 20, align = "left", color = 0xFFFFFFFF, x = 270, y = 0, width = 90, height = 30 },
      { name = "shipnametxt", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 20, align = "left", color = 0xFFD200FF, x = 360, y = 0, width = 120, height = 30 },
      { name = "txt_4", type = "label", text = "\229\146\140", size = 20, align = "left", color = 0xFFFFFFFF, x = 480, y = 0, width = 30, height = 30 },
      { name = "coincounttxt", type = "label", text = "188888", size = 20, align = "left", color = 0xFFD200FF, x = 0, y = -34, width = 80, height = 30 },
      { name = "txt_5", type = "label", text = "\233\135\145\229\184\129", size = 20, align = "left", color = 0xFFFFFFFF, x = 80, y = -34, width = 60, height = 30 },
    }  },
    { name = "txt2", type = "label", text = "\229\165\150\229\138\177\228\188\154\229\156\16810\229\136\134\233\146\159\229\134\133\229\143\145\232\135\179\233\162\134\229\165\150\228\184\173\229\191\131", size = 18, align = "center", color = 0xFFFFFFFF, x = -280, y = -180, width = 560, height = 30 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 300, y = 255 },
  },
}
return layout
