// The Thirteenth Hour, chapter 1: One Stroke Too Many
*music name=mFog
*background name=bRooftops in=0 pan=70
*sound name=sBell
@author Eleven. Twelve. You have oiled this clock for three years, and you know when it has finished.
*sound name=sBell
@author Thirteen.
@hero =0 The pigeons have stopped. In the <i>air</i>.
@mei =/ Oh, no. No, no. This is my hour. I've had it to myself since I was nine.
@hero =8 Is that the mayor's purse?
@mei =2 It's the orphanage's new roof. It just doesn't know it yet.
*choice She has one leg over the parapet.
*option "Show me. All of it."
    @mei =) Step on the pigeons. They don't mind, and they hold more than you'd think.
    *relationUp actor=mei value=2
*option "Somebody added a tooth to that wheel. Who?"
    @mei =( My father. He went into the clock to fix it, and the hour ended.
    *propUp name=insight value=2
*end
@mei =< Wait. If you're moving, and I'm moving... who is that, winding it backwards?
@author High above you, the minute hand begins to turn the wrong way.
