-- guard_biwu_yulan: the preview of a level bracket's tournament rewards.
-- Full-screen window. Atlases: ui_common, ui_full_frame (the list frame is named without a folder).
-- names: bottomback full_bottom frameBg huadong txt_title txt_currentLevel txt_levelTitle leftBtn rightBtn txt_left txt_right btn_back btn_back/btn_red btn_back/txt_name btn_close
local layout = {
  children = {
    { name = "bottomback", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "bottomback", type = "sprite", img = "ui_full_frame/ui_full_frame_bg_up.png", x = 0, y = 0 },
    { name = "full_bottom", type = "sprite", img = "ui_common/common_bg_bottom_bar.png", x = 0, y = 0 },
    { name = "frameBg", type = "sprite", img = "common_word_bgScale.png", scale9 = 1, maxw = 780, maxh = 450, x = -390, y = -10, width = 780, height = 450 },
    { name = "huadong", type = "list", x = 0, y = -10, width = 770.7, height = 440 },
    { name = "txt_title", type = "label", text = "\229\165\150\229\138\177\233\162\132\232\167\136", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 280, width = 300, height = 40 },
    { name = "txt_currentLevel", type = "label", text = "\239\188\13641\239\188\137", size = 20, align = "center", color = 0xFFFFFFFF, x = -100, y = 240, width = 200, height = 40 },
    { name = "txt_levelTitle", type = "label", text = "\229\189\147\229\137\141\231\173\137\231\186\167\230\174\181\239\188\15480\231\186\167\228\187\165\228\184\138#", size = 20, align = "center", color = 0xFFFFFFFF, x = -200, y = -290, width = 400, height = 40 },
    { name = "leftBtn", type = "btn", img_normal = "ui_common/common_left_arrow.png", img_down = "ui_common/common_left_arrow.png", x = -530, y = -10 },
    { name = "rightBtn", type = "btn", img_normal = "ui_common/common_left_arrow.png", img_down = "ui_common/common_left_arrow.png", x = 530, y = -10 },
    { name = "txt_left", type = "label", text = "\230\159\165\231\156\13956-56\231\186\167", size = 20, align = "center", color = 0xFFFFFFFF, x = -500, y = -10, width = 100, height = 60 },
    { name = "txt_right", type = "label", text = "\230\159\165\231\156\13956-56\231\186\167", size = 20, align = "center", color = 0xFFFFFFFF, x = 400, y = -10, width = 100, height = 60 },
    { name = "btn_back", type = "node", x = 450, y = -290, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_yellow_small.png", img_down = "ui_common/common_btn_yellow_small.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\232\141\163\232\128\128\230\174\191\229\160\130", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 0, y = 0 },
  },
}
return layout
