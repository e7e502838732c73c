// Firefly Wood, chapter 1: A Small Light
*music name=mHearth
*ambient name=aWind
*background name=bForest in=0 pan=50
@author Whatever the village forgets flies off to the wood: names, tunes, where the good scissors went.
@think =8 That one has followed me since the stile.
@bosun =| Well, it's yours. They know their owners.
@hero =0 You can talk!
@bosun =/ We have this conversation every year. That's it over there, by the fern.
*choice The little light settles on my sleeve.
*option Cup it in my hands and look.
    *sound name=sChime
    @author A red wellington. A smaller hand in yours. Somebody saying, <i>count to a hundred and then come and find me.</i>
    *propUp name=courage value=2
*option "Why would I have forgotten it?"
    @bosun =( You asked to. You were seven, and you had been looking for your brother for three days.
    *propUp name=insight value=2
*end
@hero =< I don't have a brother.
@bosun =| No. That's rather what I've been trying to tell you. Come along; he's still hiding.
*saveCutscene name=bForest
