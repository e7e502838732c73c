AnswerButton {}
