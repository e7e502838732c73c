// Far Side of Tomorrow, chapter 1: Mayday
*music name=mFog
*background name=bOrbit pan=60
@author Population of Thessaly: one. So it is a surprise when the radio clears its throat.
@author <i>Mayday, mayday. Whatever you do, don't open the north lock.</i>
@hero =< That's my voice.
*sound name=sKnock
@author Somebody knocks on the north lock.
