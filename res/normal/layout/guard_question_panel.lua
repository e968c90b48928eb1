-- guard_question_panel: the quiz (GuardQuestionPanel): the player's score, rank and questions answered today,
-- the quiz ranking (rows guard_oilfield_rank_today_item, 864 x 113, in the list node), and while answering the
-- question with its three answers, the seconds left and the mark of the last answer.
-- Panel, 1000 x 560. Atlases: guard, ui_common.
-- names: background txt_title btn_close txt_score txt_rank txt_finish list question question/bg question/txt_index question/txt_question question/txt_time question/txt_result question/btn_answer_1 question/btn_answer_1/btn_blue question/btn_answer_1/txt_name question/btn_answer_2 question/btn_answer_2/btn_blue question/btn_answer_2/txt_name question/btn_answer_3 question/btn_answer_3/btn_blue question/btn_answer_3/txt_name btn_start btn_start/btn_red btn_start/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "guard/guard_panel_bg.png", x = 0, y = 0, width = 1000, height = 560 },
    { name = "txt_title", type = "label", text = "Quiz", size = 26, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 240, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 470, y = 250 },
    { name = "txt_score", type = "label", text = "Score", size = 20, align = "left", color = 0xFFE9A5FF, x = -460, y = 195, width = 300, height = 30 },
    { name = "txt_rank", type = "label", text = "Rank", size = 20, align = "center", color = 0xFFE9A5FF, x = -150, y = 195, width = 300, height = 30 },
    { name = "txt_finish", type = "label", text = "Answered", size = 20, align = "right", color = 0xFFE9A5FF, x = 160, y = 195, width = 300, height = 30 },
    { name = "list", type = "list", x = 0, y = -10, width = 890, height = 360 },
    { name = "question", type = "node", x = 0, y = 0, children = {
      { name = "bg", type = "sprite", img = "guard/guard_question_bg.png", x = 0, y = -10, width = 880, height = 370 },
      { name = "txt_index", type = "label", text = "1/20", size = 20, align = "left", color = 0xFFE9A5FF, x = -420, y = 140, width = 200, height = 30 },
      { name = "txt_time", type = "label", text = "20", size = 22, align = "right", color = 0x7CFC00FF, x = 220, y = 140, width = 200, height = 30 },
      { name = "txt_question", type = "label", text = "Question", size = 22, align = "left", color = 0xFFFFFFFF, x = -420, y = 80, width = 840, height = 70 },
      { name = "btn_answer_1", type = "node", x = 0, y = -30, children = {
      { name = "btn_blue", type = "btn", img_normal = "guard/guard_answer_btn.png", img_down = "guard/guard_answer_btn_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Answer", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -280, y = -20, width = 560, height = 40 },
    } },
      { name = "btn_answer_2", type = "node", x = 0, y = -100, children = {
      { name = "btn_blue", type = "btn", img_normal = "guard/guard_answer_btn.png", img_down = "guard/guard_answer_btn_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Answer", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -280, y = -20, width = 560, height = 40 },
    } },
      { name = "btn_answer_3", type = "node", x = 0, y = -170, children = {
      { name = "btn_blue", type = "btn", img_normal = "guard/guard_answer_btn.png", img_down = "guard/guard_answer_btn_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Answer", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -280, y = -20, width = 560, height = 40 },
    } },
      { name = "txt_result", type = "label", text = "", size = 22, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -200, y = 140, width = 400, height = 30 },
    } },
    { name = "btn_start", type = "node", x = 0, y = -235, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Start", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
