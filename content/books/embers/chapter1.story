// A Crown of Embers, chapter 1: Cold to the Touch
*music name=mGale
*background name=bCastle in=0 pan=60
*effect effect=eSparks
@author Seven princes have tried on the crown of Ashmark. The infirmary has ordered more ointment.
@think =/ And who gets the scorch marks off it afterwards? In a borrowed gown, so as not to lower the tone?
@author The rag slips. Without thinking, you catch the crown in your bare hands.
@author It is as cool as a plum.
*sound name=sChime
@corvin =0 Don't move. Don't scream. And for pity's sake don't put it on.
@hero =< Captain! I was only polishing...
@corvin =| The regent has had three rightful heirs fall off this tower. I would rather not sweep up a fourth.
*choice There are footsteps on the stair.
*option Put it on.
    @author Every torch in the castle bows towards you.
    @corvin =) Well. That's the short way to do it, Majesty.
    *propUp name=courage value=2
*option Drop it and howl as if burned.
    @corvin =2 Clumsy girl! I'll take her to the infirmary myself.
    *propUp name=insight value=2
*end
*relationUp actor=corvin value=1
@author Far below, in a hearth that has been cold for twenty years, something opens one eye.
*effect effect=off
